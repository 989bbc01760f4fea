#pragma once
// Templates registered as resources (typeid ignores const, so either registration is found).
#include <string>

#include "engine/core/resources.h"
#include "engine/core/template.h"

inline pe::TemplateRef LoadTemplate(pe::Resources& resources, const std::string& path) {
    return resources.Load<pe::Template>(path);
}
