/*
 * Maps linear progress to eased progress and converts curves to and from their names. EaseValue
 * clamps its input, then evaluates the chosen formula, leaving bounce and elastic to helpers. Most
 * InOut curves squeeze an In shape into the first half and an Out shape into the second, meeting
 * at 0.5. The name lookups scan one constant table, and no state is kept between calls.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <cstring>
#include <numbers>

namespace tf {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = kPi / 2.0f;

// Four parabolas of the same steepness. 7.5625 is 2.75 squared, so the first arc reaches 1 at t =
// 1/2.75. Each later arc moves t to its own lowest point and adds that point's height (0.75,
// 0.9375, 0.984375), so neighbouring arcs meet at 1. At t = 1 the last gives 0.015625 + 0.984375 =
// 1.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

// The amplitude and phase shift of the elastic curves (Penner's "a" and "s").
struct Elastic {
    float a, p, s;
};
// Picks the phase shift that makes the sine term cancel at the curve's fixed end. An amplitude
// below 1 would put 1 / amplitude outside the domain of asin, so it is raised to 1 with a
// quarter-period shift; asin(1) gives that same shift, so the two branches agree at amplitude 1.
Elastic ElasticShape(float amplitude, float period) {
    const float p = period > 0.0f ? period : 0.3f;
    if (amplitude < 1.0f) {
        return {1.0f, p, p / 4.0f};
    }
    return {amplitude, p, p / (2.0f * kPi) * std::asin(1.0f / amplitude)};
}

float InElastic(float t, float amplitude, float period) {
    // The ends are returned directly because the formula doesn't reach 0 at t = 0: amplitude 1 and
    // period 0.3 would leave about -0.0005 there.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const Elastic e = ElasticShape(amplitude, period);
    t -= 1.0f;
    return -(e.a * std::pow(2.0f, 10.0f * t) * std::sin((t - e.s) * (2.0f * kPi) / e.p));
}

float OutElastic(float t, float amplitude, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const Elastic e = ElasticShape(amplitude, period);
    // At t = 0 the scaled sine is -1, so the curve starts at 0; the power of two then fades the
    // swing around 1.
    return e.a * std::pow(2.0f, -10.0f * t) * std::sin((t - e.s) * (2.0f * kPi) / e.p) + 1.0f;
}

struct Named {
    Ease ease;
    const char* name;
};
// Read by both name lookups. A new curve needs a row here as well as a case in EaseValue, or
// EaseName reports it as "Linear".
constexpr Named kNames[] = {
    {Ease::Linear, "Linear"},
    {Ease::InSine, "InSine"},
    {Ease::OutSine, "OutSine"},
    {Ease::InOutSine, "InOutSine"},
    {Ease::InQuad, "InQuad"},
    {Ease::OutQuad, "OutQuad"},
    {Ease::InOutQuad, "InOutQuad"},
    {Ease::InCubic, "InCubic"},
    {Ease::OutCubic, "OutCubic"},
    {Ease::InOutCubic, "InOutCubic"},
    {Ease::InQuart, "InQuart"},
    {Ease::OutQuart, "OutQuart"},
    {Ease::InOutQuart, "InOutQuart"},
    {Ease::InQuint, "InQuint"},
    {Ease::OutQuint, "OutQuint"},
    {Ease::InOutQuint, "InOutQuint"},
    {Ease::InExpo, "InExpo"},
    {Ease::OutExpo, "OutExpo"},
    {Ease::InOutExpo, "InOutExpo"},
    {Ease::InCirc, "InCirc"},
    {Ease::OutCirc, "OutCirc"},
    {Ease::InOutCirc, "InOutCirc"},
    {Ease::InElastic, "InElastic"},
    {Ease::OutElastic, "OutElastic"},
    {Ease::InOutElastic, "InOutElastic"},
    {Ease::InBack, "InBack"},
    {Ease::OutBack, "OutBack"},
    {Ease::InOutBack, "InOutBack"},
    {Ease::InBounce, "InBounce"},
    {Ease::OutBounce, "OutBounce"},
    {Ease::InOutBounce, "InOutBounce"},
};

}  // namespace

// Only the input is held to 0..1. The result may leave that range, as the Back and Elastic curves
// do. The clamp also keeps the square roots of the Circ curves from going negative.
float EaseValue(Ease ease, float t, float overshoot, float period) {
    if (t <= 0.0f) {
        t = 0.0f;
    }
    if (t >= 1.0f) {
        t = 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            if (t < 0.5f) {
                return 2.0f * t * t;
            }
            // Joins the first half at 0.5; t = 0.75 gives -0.5 * (0.5 * -1.5 - 1) = 0.875.
            return -0.5f * ((2.0f * t - 1.0f) * (2.0f * t - 3.0f) - 1.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Ease::InOutCubic: {
            // The doubled progress runs 0..1 in the first half; taking 2 off makes it run -1..0 in
            // the second. At t = 0.75, u is 1.5, then -0.5, and the result is 0.5 * (-0.125 + 2) =
            // 0.9375. The Quart, Quint, Circ and Back versions use the same split.
            float u = t * 2.0f;
            if (u < 1.0f) {
                return 0.5f * u * u * u;
            }
            u -= 2.0f;
            return 0.5f * (u * u * u + 2.0f);
        }
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart: {
            const float u = t - 1.0f;
            return -(u * u * u * u - 1.0f);
        }
        case Ease::InOutQuart: {
            float u = t * 2.0f;
            if (u < 1.0f) {
                return 0.5f * u * u * u * u;
            }
            u -= 2.0f;
            return -0.5f * (u * u * u * u - 2.0f);
        }
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint: {
            const float u = t - 1.0f;
            return u * u * u * u * u + 1.0f;
        }
        case Ease::InOutQuint: {
            float u = t * 2.0f;
            if (u < 1.0f) {
                return 0.5f * u * u * u * u * u;
            }
            u -= 2.0f;
            return 0.5f * (u * u * u * u * u + 2.0f);
        }
        case Ease::InExpo:
            // The power alone would give 2^-10, about 0.001, at t = 0, so a tween would start with
            // a small jump.
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            if (t < 0.5f) {
                return 0.5f * std::pow(2.0f, 10.0f * (2.0f * t - 1.0f));
            }
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (2.0f * t - 1.0f)));
        case Ease::InCirc:
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc: {
            const float u = t - 1.0f;
            return std::sqrt(1.0f - u * u);
        }
        case Ease::InOutCirc: {
            float u = t * 2.0f;
            if (u < 1.0f) {
                return -0.5f * (std::sqrt(1.0f - u * u) - 1.0f);
            }
            u -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InElastic:
            return InElastic(t, overshoot, period);
        case Ease::OutElastic:
            return OutElastic(t, overshoot, period);
        case Ease::InOutElastic: {
            // The default period is 0.45 here, and it is settled before the helpers are called,
            // since they would replace 0 with 0.3.
            const float p = period > 0.0f ? period : 0.3f * 1.5f;
            if (t < 0.5f) {
                return 0.5f * InElastic(t * 2.0f, overshoot, p);
            }
            return 0.5f * OutElastic(t * 2.0f - 1.0f, overshoot, p) + 0.5f;
        }
        case Ease::InBack:
            // Dips below zero before rising: with the default overshoot, t = 0.5 gives 0.25 *
            // (2.70158 * 0.5 - 1.70158), about -0.088.
            return t * t * ((overshoot + 1.0f) * t - overshoot);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
        }
        case Ease::InOutBack: {
            const float s = overshoot * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) {
                return 0.5f * (u * u * ((s + 1.0f) * u - s));
            }
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        case Ease::InBounce:
            // The Out curve mirrored in both time and value.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) {
                return 0.5f * (1.0f - OutBounce(1.0f - t * 2.0f));
            }
            return 0.5f * OutBounce(t * 2.0f - 1.0f) + 0.5f;
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}

const char* EaseName(Ease ease) {
    for (const auto& n : kNames) {
        if (n.ease == ease) {
            return n.name;
        }
    }
    return "Linear";
}

// The match is exact, including case. On a miss `out` keeps its value, so a caller can preset a
// default. `name` must not be null, as strcmp reads it.
bool EaseFromName(const char* name, Ease& out) {
    for (const auto& n : kNames) {
        if (std::strcmp(n.name, name) == 0) {
            out = n.ease;
            return true;
        }
    }
    return false;
}

}  // namespace tf
