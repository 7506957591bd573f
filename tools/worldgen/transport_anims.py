"""Animation controllers of the transport and production content (assets/Animator/)."""


def state(name, length, loop=False, tracks=(), events=(), speed=None):
    s = {"name": name, "length": length, "loop": loop}
    if tracks:
        s["tracks"] = list(tracks)
    if events:
        s["events"] = [{"time": t, "name": n} for t, n in events]
    if speed is not None:
        s["speed"] = speed
    return s


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": [list(k) for k in keys]}


def controller(params, default, states, transitions):
    return {"parameters": params, "layers": [{"name": "Base", "defaultState": default,
                                               "states": states, "transitions": transitions}]}


def porter():
    swing = lambda path, a: track(path, "rotation", [(0, a, 0, 0), (0.5, -a, 0, 0), (1, a, 0, 0)])
    walk = state("Walk", 0.6, True, [swing("LegL", 28), swing("LegR", -28), swing("ArmL", -22),
                                      swing("ArmR", 22)])
    idle = state("Idle", 1.6, True, [track("Timbers", "position", [(0, 0, 0, 0), (0.5, 0, 0.08, 0),
                                                                     (1, 0, 0, 0)])])
    throw = state("Throw", 0.6, False, [
        track("ArmL", "rotation", [(0, 0, 0, 0), (0.45, -150, 0, 0), (0.75, -60, 0, 0), (1, 0, 0, 0)]),
        track("ArmR", "rotation", [(0, 0, 0, 0), (0.45, -150, 0, 0), (0.75, -60, 0, 0), (1, 0, 0, 0)]),
        track("Body", "rotation", [(0, 0, 0, 0), (0.5, -8, 0, 0), (0.8, 14, 0, 0), (1, 0, 0, 0)])],
        events=[(0.7, "one")])
    return controller(
        [{"name": "State", "type": "int", "default": 0}, {"name": "Move", "type": "bool"},
         {"name": "Throw", "type": "trigger"}], "Idle", [idle, walk, throw],
        [{"from": "Idle", "to": "Walk", "conditions": [{"param": "Move", "mode": "If"}], "duration": 0.1},
         {"from": "Walk", "to": "Idle", "conditions": [{"param": "Move", "mode": "IfNot"}], "duration": 0.1},
         {"from": "Any", "to": "Throw", "conditions": [{"param": "Throw", "mode": "If"}],
          "canTransitionToSelf": True},
         {"from": "Throw", "to": "Idle", "hasExitTime": True, "exitTime": 1.0, "duration": 0.1}])


def magician():
    idle = state("Idle", 2.0, True, [track("", "position", [(0, 0, 0, 0), (0.5, 0, 0.3, 0), (1, 0, 0, 0)])])
    cast = state("Cast", 0.8, True, [
        track("ArmR", "rotation", [(0, -40, 0, 0), (0.5, -110, 0, 20), (1, -40, 0, 0)]),
        track("", "position", [(0, 0, 0, 0), (0.5, 0, 0.5, 0), (1, 0, 0, 0)])])
    return controller([{"name": "isMagician", "type": "bool"}], "Idle", [idle, cast], [
        {"from": "Idle", "to": "Cast", "conditions": [{"param": "isMagician", "mode": "If"}], "duration": 0.1},
        {"from": "Cast", "to": "Idle", "conditions": [{"param": "isMagician", "mode": "IfNot"}], "duration": 0.2}])


def majic_cap():
    bob = state("Bob", 1.4, True, [
        track("Bob", "position", [(0, 0, 0, 0), (0.5, 0, 0.9, 0), (1, 0, 0, 0)]),
        track("Bob", "rotation", [(0, 0, 0, 0), (0.5, 0, 180, 0), (1, 0, 360, 0)])])
    return controller([], "Bob", [bob], [])


def compressor():
    idle = state("Idle", 1.0, True, [track("", "position", [(0, 0, 7.5, 0), (1, 0, 7.5, 0)])])
    move = state("SM_Compress_Move", 1.0, False, [track("", "position", [(0, 0, 7.5, 0), (1, 0, 2.4, 0)])])
    back = state("SM_Compress_Back", 0.35, False, [track("", "position", [(0, 0, 2.4, 0), (1, 0, 7.5, 0)])])
    return controller([], "Idle", [idle, move, back], [])


def line_item_wood():
    idle = state("Idle", 1.0, True)
    cut = state("Eliminate", 1.0, False, [
        track("Log", "scale", [(0, 1, 1, 1), (0.7, 0.9, 0.5, 0.9), (1, 0.1, 0.1, 0.1)])])
    return controller([], "Idle", [idle, cut], [])


def machine_level():
    keys = []
    for i in range(5):
        keys += [(i / 5.0, 1, 1, 1), (i / 5.0 + 0.06, 1.18, 0.86, 1.18), (i / 5.0 + 0.12, 0.95, 1.08, 0.95),
                 (i / 5.0 + 0.18, 1, 1, 1)]
    keys.append((1.0, 1, 1, 1))
    return controller([], "Idle", [state("Idle", 1.0, True), state("upgrade", 5.0, False,
                                                                   [track("", "scale", keys)])], [])


def print_ui():
    show = state("PrintUI", 1.6, False, [
        track("Root", "scale", [(0, 0.0, 0.0, 0.0), (0.2, 0.06, 0.06, 0.06), (0.3, 0.05, 0.05, 0.05),
                                (0.85, 0.05, 0.05, 0.05), (1, 0.0, 0.0, 0.0)]),
        track("Root", "position", [(0, 0, 12, 0), (0.3, 0, 14, 0), (1, 0, 17, 0)])],
        events=[(0.98, "end")])
    return controller([], "PrintUI", [show], [])


def truck_turbo():
    flicker = [(0, 1, 1, 1), (0.5, 1.3, 1.6, 1.3), (1, 1, 1, 1)]
    drive = state("Drive", 0.25, True, [track("FlameL", "scale", flicker), track("FlameR", "scale", flicker)])
    idle = state("Idle", 1.0, True, [track("FlameL", "scale", [(0, 0.3, 0.3, 0.3), (1, 0.3, 0.3, 0.3)]),
                                     track("FlameR", "scale", [(0, 0.3, 0.3, 0.3), (1, 0.3, 0.3, 0.3)])])
    return controller([{"name": "isIdle", "type": "bool"}], "Drive", [drive, idle], [
        {"from": "Drive", "to": "Idle", "conditions": [{"param": "isIdle", "mode": "If"}], "duration": 0.1},
        {"from": "Idle", "to": "Drive", "conditions": [{"param": "isIdle", "mode": "IfNot"}], "duration": 0.1}])


def animators():
    return {"Porter": porter(), "Magician": magician(), "MajicCap": majic_cap(),
            "Compressor": compressor(), "LineItemWood": line_item_wood(),
            "MachineLevel": machine_level(), "PrintUI": print_ui(), "TruckTurbo": truck_turbo()}
