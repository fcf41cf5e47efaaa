/*
 * Turns templates into objects through Scene::Make, either as roots at a given place or under a
 * parent, and keeps a library of templates by path.
 */
#include "platform/scene/template.h"

#include "platform/base/failure.h"
#include "platform/scene/scene.h"

namespace zephrane {

Object& Spawn(const Template& from, Vec3 position, std::optional<Quat> rotation) {
  return Scene::Current().Make(nullptr, [&](Object& object) {
    from(object);
    // Set after the template has run, so the given position replaces the template's own, even when
    // it is the default.
    object.localPosition = position;
    object.localRotation = rotation.value_or(object.localRotation);
  });
}

Object& SpawnUnder(Object& parent, const Template& from) { return Scene::Current().Make(&parent, from); }

void TemplateLibrary::Add(std::string path, Template added) {
  Current().templates[std::move(path)] = std::move(added);
}

const Template& TemplateLibrary::Load(std::string_view path) {
  const auto found = Current().templates.find(path);
  if (found == Current().templates.end()) throw Failure("there is no template \"" + std::string(path) + "\"");
  return found->second;
}

}  // namespace zephrane
