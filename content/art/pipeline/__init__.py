"""Turns pictures and rigs into the atlases and skeleton files of FORMATS.md."""
