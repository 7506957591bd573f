/*
 * Two GLSL sources that work as a pair: the vertex stage transforms the position and passes the
 * other attributes through, and the fragment stage uses them to clip and to choose a texture.
 */
#include "platform/render/UiShaders.h"

namespace tf::platform {

const std::string_view kUiVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aClip;
layout(location = 4) in float aKind;
uniform mat4 uViewProj;
out vec2 vUv;
out vec4 vColor;
out vec4 vClip;
out float vKind;
void main() {
    vUv = aUv;
    vColor = aColor;
    vClip = aClip;
    vKind = aKind;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// vKind is read through thresholds: 0 multiplies by the sprite texel, 1 scales only alpha by the
// glyph texture's red channel, and 2 keeps the plain colour. vClip holds min x, min y, max x and
// max y in gl_FragCoord's space.
const std::string_view kUiFragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vClip;
in float vKind;
uniform sampler2D uSprites;
uniform sampler2D uGlyphs;
out vec4 fragColor;
void main() {
    vec2 p = gl_FragCoord.xy;
    if (p.x < vClip.x || p.y < vClip.y || p.x > vClip.z || p.y > vClip.w) {
        discard;
    }
    vec4 c = vColor;
    if (vKind < 0.5) {
        c *= texture(uSprites, vUv);
    } else if (vKind < 1.5) {
        c.a *= texture(uGlyphs, vUv).r;
    }
    fragColor = c;
}
)";

}  // namespace tf::platform
