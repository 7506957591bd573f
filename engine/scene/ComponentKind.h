#pragma once

#include <cstddef>
#include <cstdint>

namespace tf {

// The engine component types that systems look up by kind rather than by searching the scene:
// the renderers read their live lists from the scene and tell types apart without a cast chain.
// A type declares its kind in its constructor; types derived from it share the kind.
enum class ComponentKind : std::uint8_t {
    None,
    MeshRenderer,
    RibbonRenderer,
    ParticleSystem,
    TrailRenderer,
    Light,
    RenderSettings,
    Canvas,
    CanvasGroup,
    RectMask2D,
    RectTransform,
    Image,
    Text,
    LayoutGroup,
    LayoutElement,
    ContentSizeFitter,
};
inline constexpr std::size_t kComponentKindCount =
    static_cast<std::size_t>(ComponentKind::ContentSizeFitter) + 1;

}  // namespace tf
