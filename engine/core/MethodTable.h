#pragma once
// Named handlers of a component class, for messages, delayed calls and
// animation events. Each class builds one static table:
//   const engine::MethodTable* methods() const override {
//     static const auto table = engine::MethodTable::of<Hero>({{"Jump", &Hero::Jump}});
//     return &table;
//   }
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Component;

class MethodTable {
 public:
  using Handler = std::function<void(Component&, const std::string&)>;

  template <class T>
  struct Entry {
    Entry(const char* n, void (T::*m)())
        : name(n), handler([m](Component& c, const std::string&) { (static_cast<T&>(c).*m)(); }) {}
    Entry(const char* n, void (T::*m)(const std::string&))
        : name(n), handler([m](Component& c, const std::string& a) { (static_cast<T&>(c).*m)(a); }) {}
    std::string name;
    Handler handler;
  };

  template <class T>
  static MethodTable of(std::initializer_list<Entry<T>> entries, const MethodTable* base = nullptr) {
    MethodTable t;
    if (base) t.handlers_ = base->handlers_;
    for (const auto& e : entries) t.handlers_[e.name] = e.handler;
    return t;
  }

  const Handler* find(std::string_view name) const {
    auto it = handlers_.find(std::string(name));
    return it == handlers_.end() ? nullptr : &it->second;
  }

 private:
  std::unordered_map<std::string, Handler> handlers_;
};

}  // namespace engine
