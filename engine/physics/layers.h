#pragma once
// Layer masks: bit i stands for layer i (0..31), the layer of a collider's object.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace pe {

class LayerMask {
  public:
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
    static constexpr uint32_t kNothing = 0;

    // The mask of one layer; 0 for a layer outside 0..31.
    static constexpr uint32_t Of(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
    static constexpr bool Contains(uint32_t mask, int layer) { return (mask & Of(layer)) != 0; }

    // Names a layer (0..31) for Get and NameToLayer; layer 0 starts as "Default". Process-wide.
    static void SetName(int layer, std::string name);
    // The layer with that name, or -1 when none has it.
    static int NameToLayer(std::string_view name);
    // The layer's name, or "" when it has none.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name is logged and adds nothing.
    static uint32_t Get(std::initializer_list<std::string_view> names);
};

}  // namespace pe
