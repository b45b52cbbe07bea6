"""SVG fragments. Each is a string that carries its own definitions, so fragments add up with `+`."""

import math
import zlib

from .palette import SHADE, dark, light


def number(value):
    return f"{value:.3f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def element(tag, content="", **attributes):
    listed = "".join(
        f' {name.replace("_", "-")}="{number(value)}"' for name, value in attributes.items() if value is not None
    )
    return f"<{tag}{listed}>{content}</{tag}>" if content else f"<{tag}{listed}/>"


def define(tag, content, **attributes):
    """A definition and the reference to it. Equal definitions get the same id."""
    name = f"d{zlib.crc32(element(tag, content, **attributes).encode()):x}"
    return element(tag, content, id=name, **attributes), f"url(#{name})"


def document(content, box, scale=1):
    left, top, width, height = box
    return element(
        "svg",
        content,
        xmlns="http://www.w3.org/2000/svg",
        width=round(width * scale),
        height=round(height * scale),
        viewBox=f"{left} {top} {width} {height}",
        stroke_linejoin="round",
        stroke_linecap="round",
    )


# Outlines, as path data


def polyline(points):
    return "M" + " ".join(f"{number(x)},{number(y)}" for x, y in points)


def polygon(points):
    return polyline(points) + "Z"


def oval(x, y, rx, ry=None):
    radii = f"{number(rx)},{number(ry or rx)}"
    return f"M{number(x - rx)},{number(y)}a{radii} 0 1 0 {number(2 * rx)},0a{radii} 0 1 0 {number(-2 * rx)},0Z"


def box(x, y, width, height, radius=0):
    if not radius:
        return polygon([(x, y), (x + width, y), (x + width, y + height), (x, y + height)])
    r, across, down = radius, width - 2 * radius, height - 2 * radius
    turn = f"a{r},{r} 0 0 1"
    return (
        f"M{x + r},{y}h{across}{turn} {r},{r}v{down}{turn} {-r},{r}h{-across}{turn} {-r},{-r}v{-down}{turn} {r},{-r}Z"
    )


def ring_points(count, rx, ry=None, phase=0):
    angles = (2 * math.pi * (index + phase) / count for index in range(count))
    return [(rx * math.sin(angle), -(ry or rx) * math.cos(angle)) for angle in angles]


def star(x, y, outer, inner, points=8):
    tips, notches = ring_points(points, outer), ring_points(points, inner, phase=0.5)
    return polygon([(x + dx, y + dy) for pair in zip(tips, notches) for dx, dy in pair])


# Painting


def fill(outline, color, opacity=None):
    return element("path", d=outline, fill=color, opacity=opacity)


def stroke(outline, color, width=1, opacity=None, **attributes):
    return element("path", d=outline, fill="none", stroke=color, stroke_width=width, opacity=opacity, **attributes)


def edged(outline, color, width=1):
    return element("path", d=outline, fill=color, stroke=dark(color, 0.45), stroke_width=width)


def rod(outline, color, width):
    """A thick line with a dark edge and a lit core."""
    core = group(stroke(outline, light(color), width * 0.35), at=(-width * 0.15, -width * 0.15))
    return stroke(outline, dark(color, 0.45), width + 1.6) + stroke(outline, color, width) + core


def stops(*entries):
    """Each entry is `(offset, colour)` or `(offset, colour, opacity)`."""
    return "".join(
        element("stop", offset=offset, stop_color=color, stop_opacity=opacity[0] if opacity else None)
        for offset, color, *opacity in entries
    )


def gradient(outline, entries, direction=(0, 1), **attributes):
    definition, paint = define("linearGradient", stops(*entries), x2=direction[0], y2=direction[1])
    return definition + element("path", d=outline, fill=paint, **attributes)


def solid(outline, color, edge=1):
    """A rounded form, lit from the upper left."""
    tones = stops((0, light(color, 0.42)), (0.45, color), (1, dark(color, 0.3)))
    definition, paint = define("radialGradient", tones, cx=0.32, cy=0.26, r=0.85)
    return definition + element("path", d=outline, fill=paint, stroke=dark(color, 0.45), stroke_width=edge)


def ball(x, y, rx, color, ry=None):
    return solid(oval(x, y, rx, ry), color, edge=min(1, rx / 6))


def dot(x, y, radius, color, opacity=None):
    return fill(oval(x, y, radius), color, opacity)


def glow(x, y, rx, color, opacity=1, ry=None):
    tones = stops((0, color, opacity), (0.55, color, opacity * 0.7), (1, color, 0))
    definition, paint = define("radialGradient", tones)
    return definition + fill(oval(x, y, rx, ry), paint)


def contact_shadow(radius, x=0, y=0):
    return glow(x + radius * 0.22, y + radius * 0.05, radius, SHADE, 0.34, radius * 0.6)


def gleam(outline, width=3):
    return stroke(outline, "#ffffff", width, opacity=0.65)


# Composition


def group(*content, at=(0, 0), scale=1, rotate=0, opacity=None):
    """`scale` is one factor, or a pair of them."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({number(at[0])} {number(at[1])})rotate({number(rotate)})scale({number(sx)} {number(sy)})"
    return element("g", "".join(content), transform=transform, opacity=opacity)


def mirrored(content):
    return group(content, scale=(-1, 1))


def symmetric(half):
    return half + mirrored(half)


def rosette(content, count):
    return "".join(group(content, rotate=360 * index / count) for index in range(count))


def scatter(content, places, scale=1):
    """Each place is `(x, y)` or `(x, y, rotation)`."""
    return "".join(group(content, at=(x, y), scale=scale, rotate=turn[0] if turn else 0) for x, y, *turn in places)


def clipped(outline, content):
    definition, reference = define("clipPath", element("path", d=outline))
    return definition + element("g", content, clip_path=reference)


def filtered(content, *primitives):
    definition, reference = define(
        "filter", "".join(primitives), x=-0.4, y=-0.4, width=1.8, height=1.8, color_interpolation_filters="sRGB"
    )
    return definition + element("g", content, filter=reference)


def blurred(content, radius):
    return filtered(content, element("feGaussianBlur", stdDeviation=radius))


def outlined(content, color, width):
    """A contour around the whole drawing, which lets it stand out on any background."""
    return filtered(
        content,
        element("feGaussianBlur", **{"in": "SourceAlpha"}, stdDeviation=width * 0.7),
        element("feComponentTransfer", element("feFuncA", type="linear", slope=9, intercept=-0.35), result="grown"),
        element("feFlood", flood_color=color),
        element("feComposite", in2="grown", operator="in"),
        element("feMerge", element("feMergeNode") + element("feMergeNode", **{"in": "SourceGraphic"})),
    )


def carved(content, material):
    """The drawing as a statue: only its light and shade are kept, in tones of one material."""
    tones = (dark(material, 0.8), dark(material, 0.4), dark(material, 0.04), light(material, 0.5))
    ramps = "".join(
        element(
            f"feFunc{channel}",
            type="table",
            tableValues=" ".join(number(int(tone[i : i + 2], 16) / 255) for tone in tones),
        )
        for channel, i in (("R", 1), ("G", 3), ("B", 5))
    )
    return filtered(content, element("feColorMatrix", type="saturate", values=0), element("feComponentTransfer", ramps))
