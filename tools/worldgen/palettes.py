"""The three loop worlds' looks: a summer valley, an autumn rail camp and a snowy winter mill."""

PALETTES = {
    1: {
        "name": "summer", "sky": "#9ED4F0", "fog": "#CFE8F5", "ambientSky": "#B9D7F2",
        "ambientGround": "#8C7B5E", "sun": "#FFF1D6", "ground": "#79B653", "meadow": "#8CC45E",
        "field": "#C9B45C", "bank": "#E6CF94", "water": "#3E9FE0", "creek": "#4BB0E8",
        "road": "#8E8A86", "roadEdge": "#6E6A66", "roadAd": "#F2B632", "pad": "#C8BFA8",
        "trees": ["#3E8E41", "#4FA046", "#2F7D3A", "#5BAA4A"], "trunk": "#8B5A33",
        "rock": "#9AA0A6", "roof": ["#C9503C", "#3D7DD8", "#E08A2E"], "wall": "#E3D3B4",
        "fence": "#B07B4A", "snowCaps": False, "pineShare": 0.5, "flowers": ["#F25F8A", "#FFE27A", "#FFFFFF"],
    },
    2: {
        "name": "autumn", "sky": "#F3D9B1", "fog": "#F6E3C6", "ambientSky": "#F2DDBB",
        "ambientGround": "#8A6A4A", "sun": "#FFE1B0", "ground": "#B5A04A", "meadow": "#C6B058",
        "field": "#D9A441", "bank": "#D9BE86", "water": "#3E8FC8", "creek": "#4A9DD0",
        "road": "#7A6A5C", "roadEdge": "#5E4E40", "roadAd": "#F2B632", "pad": "#BFAF93",
        "trees": ["#D9672B", "#E8A33A", "#B8432A", "#C98E2E", "#8E9A3A"], "trunk": "#6E4428",
        "rock": "#A39A8E", "roof": ["#7A3B2E", "#2E5E8C", "#5E7A3A"], "wall": "#E8D9BC",
        "fence": "#8E5E3A", "snowCaps": False, "pineShare": 0.3, "flowers": ["#E8A33A", "#B8432A", "#FFF1D6"],
    },
    3: {
        "name": "winter", "sky": "#CFE3F0", "fog": "#E4EEF5", "ambientSky": "#DCE8F2",
        "ambientGround": "#9AA8B5", "sun": "#FFF6E8", "ground": "#E9F0F5", "meadow": "#F4F8FB",
        "field": "#DDE6EE", "bank": "#C9D6E0", "water": "#5BB3E0", "creek": "#7CC6EA",
        "road": "#8A8E94", "roadEdge": "#6C7076", "roadAd": "#F2B632", "pad": "#B9C3CC",
        "trees": ["#2F6E54", "#3A7D5E", "#255C47"], "trunk": "#6B4A33",
        "rock": "#8E98A3", "roof": ["#B8433A", "#3A5E8C", "#4E7A4A"], "wall": "#D9C8A8",
        "fence": "#7A5A40", "snowCaps": True, "pineShare": 0.85, "flowers": ["#FFFFFF", "#DCE8F2", "#FFFFFF"],
    },
}
