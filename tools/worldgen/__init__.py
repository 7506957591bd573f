"""Generators of the loop worlds and their stations (assets/Prefab/World, assets/Prefab/Floor)."""
