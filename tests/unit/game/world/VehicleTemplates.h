/*
 * Builds small JSON templates for the vehicle manager tests. Each template function parses a fixed
 * tree and then fills its slot node with numbered children, so the long lists of logs and boxes
 * need not be written out.
 */
#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace world_test {

// The smallest truck, train and recycle-vehicle templates the vehicle code accepts.
inline nlohmann::json Slots(const char* stem, int count) {
    nlohmann::json slots = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        // Names count from 1 while positions count from 0: Slots("Wood", 13) gives Wood1 at z = -4
        // up to Wood13 at z = 2.
        slots.push_back({{"name", std::string(stem) + std::to_string(i + 1)},
                         {"position", {0.0, 3.0, -4.0 + i * 0.5}}});
    }
    return slots;
}

inline nlohmann::json TruckTemplate() {
    nlohmann::json j = nlohmann::json::parse(R"({"name": "WoodCar_Truck", "children": [
        {"name": "Root", "children": [
            {"name": "Head"},
            {"name": "WoodPar"},
            {"name": "Collider", "position": [0, 3, 0], "scale": [5, 5, 12], "layer": "CarCollider"},
            {"name": "UI_Hand"},
            {"name": "Click", "children": [
                {"name": "trail_Speed"},
                {"name": "FX", "children": [{"name": "FX_Upgrade"},
                                            {"name": "FX_ConfettiExplosion"}]}]}]}]})");
    // The indices follow the order in the text above: child 0 is Root and its child 1 is WoodPar.
    // Moving a node there means changing them, or the logs land under another part.
    j["children"][0]["children"][1]["children"] = Slots("Wood", 13);
    return j;
}

inline nlohmann::json TrainBodyTemplate() {
    nlohmann::json j = nlohmann::json::parse(R"({"name": "WoodCar_Train_Body", "children": [
        {"name": "Root", "children": [
            {"name": "WoodPar"},
            {"name": "Modle", "children": [{"name": "NoAd"},
                                           {"name": "YesAd", "active": false}]}]}]})");
    j["children"][0]["children"][0]["children"] = Slots("Wood", 13);
    return j;
}

inline nlohmann::json BackCarTemplate() {
    nlohmann::json j = nlohmann::json::parse(R"({"name": "BackCar", "children": [
        {"name": "Box", "active": false},
        {"name": "Root", "children": [
            {"name": "Collider", "position": [0, 3, 0], "scale": [5, 5, 10], "layer": "BackCar"},
            {"name": "UI_Box", "children": [{"name": "Canvas", "children": [{"name": "Text"}]}]},
            {"name": "Boxs"}]}]})");
    // Root is child 1 here because Box comes first, and Boxs is Root's third child.
    j["children"][1]["children"][2]["children"] = Slots("Box", 6);
    return j;
}

}  // namespace world_test
