/*
 * Keeps one process-wide list of hooks and the set of hook names already logged as empty. A hook
 * joins the list in its base constructor and leaves it in its destructor, so lookups and clearAll
 * only meet hooks that still exist. A call on an empty hook reaches reportMissing, which asks
 * firstReport before writing a debug line.
 */
#include "engine/core/Hook.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace engine {
namespace {
struct Registry {
  std::vector<HookBase*> hooks;
  std::set<std::string, std::less<>> reported;
};

// Built on first use, so hooks defined at namespace scope in any file can
// register during static initialisation.
Registry& registry() {
  static Registry r;
  return r;
}
}  // namespace

HookBase::HookBase(std::string_view name) : name_(name) { HookRegistry::add(this); }

HookBase::~HookBase() { HookRegistry::remove(this); }

void HookBase::reportMissing() const {
  if (HookRegistry::firstReport(name_)) logDebug("not built yet: ", name_);
}

void HookRegistry::add(HookBase* hook) { registry().hooks.push_back(hook); }

void HookRegistry::remove(HookBase* hook) {
  auto& hooks = registry().hooks;
  hooks.erase(std::remove(hooks.begin(), hooks.end(), hook), hooks.end());
}

// insert reports true only when the name was not yet in the set, so two hooks sharing a name log
// once between them.
bool HookRegistry::firstReport(const std::string& name) { return registry().reported.insert(name).second; }

std::vector<std::string> HookRegistry::names(bool onlyEmpty) {
  std::vector<std::string> out;
  for (const HookBase* h : registry().hooks)
    if (!onlyEmpty || !h->filled()) out.push_back(h->name());
  std::sort(out.begin(), out.end());
  return out;
}

const HookBase* HookRegistry::find(std::string_view name) {
  for (const HookBase* h : registry().hooks)
    if (h->name() == name) return h;
  return nullptr;
}

void HookRegistry::clearAll() {
  for (HookBase* h : registry().hooks) h->clear();
  registry().reported.clear();
}

void HookRegistry::forgetLogged() { registry().reported.clear(); }

}  // namespace engine
