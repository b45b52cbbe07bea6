"""Everything that stands on the map."""
