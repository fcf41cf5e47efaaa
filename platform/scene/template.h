#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/base/single.h"
#include "platform/base/vector.h"

namespace zephrane {

class Object;

// Names and fills a fresh object.
using Template = std::function<void(Object&)>;

// Makes an object at a place in the world. When it returns, the components are created and enabled.
// Without a rotation the object keeps the one its template gave it.
Object& Spawn(const Template& from, Vec3 position = {}, std::optional<Quat> rotation = {});
// The same as the last child of a parent, at the local place its template gave it.
Object& SpawnUnder(Object& parent, const Template& from);

// Templates that are asked for by path.
class TemplateLibrary : public Single<TemplateLibrary> {
 public:
  static void Add(std::string path, Template added);
  static const Template& Load(std::string_view path);  // an unknown path is a Failure

 private:
  std::map<std::string, Template, std::less<>> templates;
};

}  // namespace zephrane
