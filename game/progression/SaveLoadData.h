#pragma once
// The verified key-value store over the preference store. Most values are
// kept twice: the plain text under its key and a repeating-key (Vigenère)
// encipherment of it under the key + "mh". A value whose copy is missing or
// does not decipher to the plain text reads as absent (empty), so a hand
// edit of the plain value falls back to the default. The cipher key is tied
// to the device once the load has started (see ModulesSave::LoadDataSave).
#include <array>
#include <string>
#include <string_view>
#include <vector>

class SaveLoadData {
 public:
  SaveLoadData() = delete;

  static constexpr int tableSize = 67;
  // The ten digits, 26 capital and 26 small letters and ; , . - / in an
  // order of our own. Both are settings (SaveSettings) with these defaults.
  static constexpr std::string_view builtInTable =
      "GaWT4;y9Ab62HoUzdSO8IefVgRxwYu-DPnZ,F0KCvpB5qsrlMQ37c./iE1LNtmjkJXh";
  static constexpr std::string_view builtInKey = "k3v9xq";

  static std::array<std::string, tableSize> TableFrom(std::string_view order);

  static inline std::string khoaBiMat{builtInKey};
  static inline std::array<std::string, tableSize> banKyTu = TableFrom(builtInTable);

  static void SaveData(const std::string& varName, const std::string& data, bool MaHoa);
  static std::string LoadData(const std::string& varName, bool MaHoa);
  static void DeleteVar(const std::string& varName);
  static void DeleteAllVar();

  static std::string MaHoaVigenere(const std::string& banro, const std::string& khoa);
  static std::string GiaiMaVigenere(const std::string& banma, const std::string& khoa);
  static std::vector<int> ViTriPhanTuKhoa(const std::string& chuoi, const std::string& khoa);

  // Exactly the 67 table characters, each once.
  static bool IsValidTable(std::string_view order);
  // Six small Latin letters or digits.
  static bool IsValidInitialKey(std::string_view key);

 private:
  static std::array<int, 256> IndexTable();
};
