"""The shared pieces that every picture is composed of. Light always comes from the upper left."""
