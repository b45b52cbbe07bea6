"""Glyphs of the installed Noto Color Emoji font, for the icons where it has the very thing."""

import base64
import functools
import io
import subprocess
import unicodedata

from PIL import Image, ImageDraw, ImageFont

from .svg import element

# The font holds bitmaps of this one size.
STRIKE = 109
GLYPH_SIZE = 136


@functools.cache
def _font():
    query = ["fc-match", "--format=%{file}", "Noto Color Emoji"]
    path = subprocess.run(query, capture_output=True, text=True, check=True).stdout
    if "emoji" not in path.lower():
        raise ValueError("the font Noto Color Emoji is not installed")
    return ImageFont.truetype(path, STRIKE)


@functools.cache
def emoji(name):
    """The glyph with that Unicode name, 92 units wide around the origin."""
    image = Image.new("RGBA", (GLYPH_SIZE, GLYPH_SIZE))
    ImageDraw.Draw(image).text((0, 4), unicodedata.lookup(name), font=_font(), embedded_color=True)
    encoded = io.BytesIO()
    image.save(encoded, "png", compress_level=1)
    address = "data:image/png;base64," + base64.b64encode(encoded.getvalue()).decode()
    return element("image", href=address, x=-46, y=-46, width=92, height=92)
