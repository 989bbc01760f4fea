#pragma once
// Templates: a named recipe that builds an object tree, the way a designer's prefab would.
#include <functional>
#include <memory>
#include <string>

namespace pe {

class Object;

struct Template {
    std::string name;
    // Fills `root` (already named after the template): components, fields, children.
    std::function<void(Object& root)> build;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef MakeTemplate(std::string name, std::function<void(Object&)> build) {
    return std::make_shared<const Template>(Template{std::move(name), std::move(build)});
}

}  // namespace pe
