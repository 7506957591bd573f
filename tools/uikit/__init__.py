"""The interface kit: styles and builders for window layouts (docs/ui.md)."""
