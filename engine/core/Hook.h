#pragma once
// A call that goes up the module graph, or into a part of the game that is
// not built yet, goes through a typed hook named by its real operation:
//
//   inline engine::Hook<void(bool)> restartChaser{"EnemyController.ReStart"};
//   restartChaser(true);                            // the caller, low in the graph
//   restartChaser.fill([](bool near) { ... });      // the owner, where the scene is built
//
// Calling an empty hook returns a neutral result (a value-initialised R) and
// logs "not built yet: NAME" once. Every hook registers itself with one
// registry, which can list them and empty them all.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class HookBase {
 public:
  explicit HookBase(std::string_view name);
  virtual ~HookBase();
  HookBase(const HookBase&) = delete;
  HookBase& operator=(const HookBase&) = delete;

  const std::string& name() const { return name_; }
  virtual bool filled() const = 0;
  virtual void clear() = 0;

 protected:
  // Logs once per name (until the registry forgets) that the hook is empty.
  void reportMissing() const;

 private:
  std::string name_;
};

template <class Signature>
class Hook;

template <class R, class... A>
class Hook<R(A...)> final : public HookBase {
 public:
  using Function = std::function<R(A...)>;

  explicit Hook(std::string_view name) : HookBase(name) {}

  void fill(Function f) { fn_ = std::move(f); }
  void clear() override { fn_ = nullptr; }
  bool filled() const override { return static_cast<bool>(fn_); }

  R operator()(A... args) const {
    if (fn_) return fn_(std::forward<A>(args)...);
    reportMissing();
    if constexpr (!std::is_void_v<R>) return R{};
  }

 private:
  Function fn_;
};

// Every hook of the process.
class HookRegistry {
 public:
  // Names of all hooks, sorted; `onlyEmpty` keeps the ones nobody filled.
  static std::vector<std::string> names(bool onlyEmpty = false);
  static const HookBase* find(std::string_view name);
  // Empties every hook and forgets which empty ones were already logged.
  static void clearAll();
  // Forgets what was logged, keeping the hooks filled.
  static void forgetLogged();

 private:
  friend class HookBase;
  static void add(HookBase* hook);
  static void remove(HookBase* hook);
  static bool firstReport(const std::string& name);
};

}  // namespace engine
