#include "game/progression/SaveLoadData.h"

#include "engine/platform/Platform.h"

namespace {

// One entry per character of the text (UTF-8 code points; a stray byte
// counts as one), so that positions count characters as the player sees them.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (std::size_t i = 0; i < text.size();) {
    auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + length > text.size()) length = 1;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) length = 1;
    out.push_back(text.substr(i, length));
    i += length;
  }
  return out;
}

// The table index of a one-character text, or -1.
int Find(const std::array<int, 256>& index, std::string_view character) {
  return character.size() == 1 ? index[static_cast<unsigned char>(character[0])] : -1;
}

engine::platform::PreferenceStore& Store() { return engine::platform::Platform::current().store(); }

}  // namespace

std::array<std::string, SaveLoadData::tableSize> SaveLoadData::TableFrom(std::string_view order) {
  std::array<std::string, tableSize> table;
  for (int i = 0; i < tableSize && i < static_cast<int>(order.size()); ++i) table[i] = std::string(1, order[i]);
  return table;
}

bool SaveLoadData::IsValidTable(std::string_view order) {
  static constexpr std::string_view wanted = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz;,.-/";
  if (order.size() != wanted.size()) return false;
  std::array<bool, 256> seen{};
  for (char c : order) {
    auto u = static_cast<unsigned char>(c);
    if (seen[u] || wanted.find(c) == std::string_view::npos) return false;
    seen[u] = true;
  }
  return true;
}

bool SaveLoadData::IsValidInitialKey(std::string_view key) {
  if (key.size() != 6) return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

std::array<int, 256> SaveLoadData::IndexTable() {
  std::array<int, 256> index;
  index.fill(-1);
  for (int i = 0; i < tableSize; ++i)
    if (banKyTu[i].size() == 1) index[static_cast<unsigned char>(banKyTu[i][0])] = i;
  return index;
}

std::vector<int> SaveLoadData::ViTriPhanTuKhoa(const std::string& chuoi, const std::string& khoa) {
  std::size_t n = Characters(chuoi).size();
  std::vector<std::string_view> key = Characters(khoa);
  std::vector<int> shift(n, 0);
  // An empty key shifts nothing (rather than dividing by its length).
  if (key.empty()) return shift;
  std::array<int, 256> index = IndexTable();
  std::size_t next = 0;
  for (std::size_t i = 0; i < n; ++i) {
    int j = Find(index, key[i % key.size()]);
    if (j >= 0) shift[next++] = j;
  }
  return shift;
}

std::string SaveLoadData::MaHoaVigenere(const std::string& banro, const std::string& khoa) {
  std::vector<int> shift = ViTriPhanTuKhoa(banro, khoa);
  std::array<int, 256> index = IndexTable();
  std::vector<std::string_view> text = Characters(banro);
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int j = Find(index, text[i]);
    if (j >= 0) result += banKyTu[(shift[i] + j) % tableSize];
  }
  return result;
}

std::string SaveLoadData::GiaiMaVigenere(const std::string& banma, const std::string& khoa) {
  std::vector<int> shift = ViTriPhanTuKhoa(banma, khoa);
  std::array<int, 256> index = IndexTable();
  std::vector<std::string_view> text = Characters(banma);
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int j = Find(index, text[i]);
    if (j < 0) continue;
    int d = j - shift[i];
    if (d < 0) d += tableSize;
    result += banKyTu[d];
  }
  return result;
}

// The value and its copy go in one transaction: a crash between the two
// writes would otherwise leave a pair that no longer verifies, and the
// player would find the value back at its default.
void SaveLoadData::SaveData(const std::string& varName, const std::string& data, bool MaHoa) {
  auto& store = Store();
  if (MaHoa)
    store.setStrings({{varName, data}, {varName + "mh", MaHoaVigenere(data, khoaBiMat)}});
  else
    store.setString(varName, data);
  // The write is committed (and synced) here. Folding the write-ahead log
  // into the main file after every save cost a second sync per save, the
  // larger part of a save's time; SQLite folds it as it grows and when the
  // store closes, and the launch folds it once (LoadDataGame).
}

std::string SaveLoadData::LoadData(const std::string& varName, bool MaHoa) {
  auto& store = Store();
  std::string plain = store.getString(varName).value_or("");
  if (!MaHoa) return plain;
  std::string copy = store.getString(varName + "mh").value_or("");
  if (plain.empty() || copy.empty()) return {};
  return GiaiMaVigenere(copy, khoaBiMat) == plain ? plain : std::string();
}

void SaveLoadData::DeleteVar(const std::string& varName) {
  auto& store = Store();
  store.deleteKeys({varName, varName + "mh"});
  store.flush();
}

void SaveLoadData::DeleteAllVar() {
  auto& store = Store();
  store.deleteAll();
  store.flush();
}
