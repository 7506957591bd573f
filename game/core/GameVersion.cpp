// The framework version reported at boot.
namespace game {
extern const char* const kFrameworkVersion;
const char* const kFrameworkVersion = "0.2.9";
}  // namespace game
