#pragma once

#include "engine/core/Component.h"
#include "engine/core/MissedMessages.h"
#include "engine/core/Ref.h"

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace engine {

// A widget's event. Two kinds of listener: a function, for code that wires
// widgets at run time, and a component method by name, for templates: the
// component handle is remapped when the panel is copied, so a copied button
// calls the copied page. Method listeners get the argument as text.
template <class... Args>
class UiEvent {
 public:
  void addListener(std::function<void(Args...)> fn) { functions_.push_back(std::move(fn)); }
  void addMethod(Component* target, std::string method) {
    methods_.push_back({Ref<Component>(target), std::move(method)});
  }
  void removeAllListeners() {
    functions_.clear();
    methods_.clear();
  }
  bool empty() const { return functions_.empty() && methods_.empty(); }

  void invoke(Args... args) const {
    // Listeners may add listeners or destroy the widget: work on copies.
    const auto functions = functions_;
    const auto methods = methods_;
    for (const auto& fn : functions) fn(args...);
    if (methods.empty()) return;
    const std::string text = argumentText(args...);
    for (const auto& m : methods)
      if (Component* target = m.target.get(); target && !target->callMethod(m.method, text))
        MissedMessages::report(*target, m.method);
  }

 private:
  struct MethodCall {
    Ref<Component> target;
    std::string method;
  };

  static std::string argumentText(const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
      return {};
    } else {
      std::ostringstream out;
      ((out << args), ...);
      return out.str();
    }
  }

  std::vector<std::function<void(Args...)>> functions_;
  std::vector<MethodCall> methods_;
};

}  // namespace engine
