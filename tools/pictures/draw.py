#!/usr/bin/env python3
"""Writes the SVG sources of the program's pictures into src/.

The sprites come in frames (the guide's walk, the door opening) and the
icons share one style, so they are drawn from a few parametric shapes here
rather than by hand; the SVG files are committed and render.sh turns them
into the BMP and PNG files of data/pictures.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SRC = os.path.join(HERE, "src")

INK = "#3b3b4f"        # outlines
SKIN = "#f4c9a3"
HAIR = "#7a4a2a"
SHIRT = "#3fa7a0"
JEANS = "#44558c"
SHOE = "#f5f5f5"
WALL = "#f3e6d2"
WALL_STRIPE = "#ecdcc3"
WOOD = "#d9a866"
WOOD_DARK = "#a8723e"
WOOD_LIGHT = "#ecc893"
SKY = "#d6eaf4"


def svg(w, h, body, bg=None):
    back = f'<rect width="{w}" height="{h}" fill="{bg}"/>' if bg else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{back}{body}</svg>\n')


def save(name, text):
    with open(os.path.join(SRC, name), "w", encoding="utf-8") as f:
        f.write(text)


def limb(x, y, length, angle, width, colour, end=None, end_colour=None):
    """A rounded limb hanging from (x, y), turned by angle degrees."""
    s = (f'<g transform="translate({x} {y}) rotate({angle:.1f})">'
         f'<line x1="0" y1="0" x2="0" y2="{length}" stroke="{INK}" '
         f'stroke-width="{width + 3}" stroke-linecap="round"/>'
         f'<line x1="0" y1="0" x2="0" y2="{length}" stroke="{colour}" '
         f'stroke-width="{width}" stroke-linecap="round"/>')
    if end == "shoe":
        s += (f'<rect x="-5" y="{length - 3}" width="15" height="7" rx="3.5" '
              f'fill="{end_colour}" stroke="{INK}" stroke-width="1.5"/>')
    elif end == "hand":
        s += f'<circle cx="0" cy="{length + 1}" r="3.6" fill="{SKIN}" stroke="{INK}" stroke-width="1.5"/>'
    return s + "</g>"


# ------------------------------------------------------------------ the guide

def girl_side(phase, dx=0, dy=0):
    """The guide walking to the right; phase in turns of the walking cycle."""
    a = math.sin(phase * 2 * math.pi)
    bob = -2 * abs(math.cos(phase * 2 * math.pi)) + 2
    leg, arm = 24 * a, 26 * a
    g = f'<g transform="translate({dx} {dy + bob:.1f})">'
    # far limbs first, a little darker
    g += limb(26, 44, 44, arm, 6, "#358f89", "hand")
    g += limb(27, 92, 66, -leg, 9, "#3a4a7a", "shoe", "#dcdcdc")
    g += limb(27, 92, 66, leg, 9, JEANS, "shoe", SHOE)
    # ponytail, body, head
    g += (f'<path d="M17 14 C6 16 4 30 9 40 C12 33 13 26 19 22 Z" fill="{HAIR}" '
          f'stroke="{INK}" stroke-width="1.5"/>')
    g += (f'<rect x="17" y="38" width="21" height="58" rx="9" fill="{SHIRT}" '
          f'stroke="{INK}" stroke-width="2"/>')
    g += f'<rect x="19" y="86" width="17" height="10" rx="3" fill="{JEANS}"/>'
    g += (f'<circle cx="29" cy="22" r="14.5" fill="{SKIN}" stroke="{INK}" stroke-width="2"/>'
          f'<path d="M15 22 C14 8 28 4 38 9 C42 11 44 15 43 18 C36 17 30 14 27 11 '
          f'C25 17 21 21 15 22 Z" fill="{HAIR}" stroke="{INK}" stroke-width="1.5"/>'
          f'<circle cx="37" cy="22" r="1.9" fill="{INK}"/>'
          f'<path d="M35 29 Q38 31 41 28" fill="none" stroke="{INK}" stroke-width="1.4" stroke-linecap="round"/>'
          f'<circle cx="33" cy="27" r="2.2" fill="#f29b93" opacity="0.6"/>')
    g += limb(27, 44, 44, -arm, 6, SHIRT, "hand")
    return g + "</g>"


def girl_front(wave=None, dx=0, dy=0, scale=1.0):
    """The guide facing the student; wave is the raised arm's angle or None."""
    g = f'<g transform="translate({dx} {dy}) scale({scale})">'
    g += (f'<path d="M12 20 C8 34 9 46 14 52 L42 52 C47 46 48 34 44 20 Z" fill="{HAIR}" '
          f'stroke="{INK}" stroke-width="1.5"/>')
    g += limb(19, 95, 64, 3, 9, JEANS, "shoe", SHOE)
    g += limb(37, 95, 64, -3, 9, JEANS, "shoe", SHOE)
    g += limb(16, 44, 42, 12, 6, SHIRT, "hand")
    if wave is None:
        g += limb(40, 44, 42, -12, 6, SHIRT, "hand")
    else:
        g += limb(40, 46, 38, wave, 6, SHIRT, "hand")
    g += (f'<rect x="15" y="38" width="26" height="60" rx="10" fill="{SHIRT}" '
          f'stroke="{INK}" stroke-width="2"/>'
          f'<path d="M22 39 L28 47 L34 39" fill="none" stroke="#ffffff" stroke-width="2"/>'
          f'<rect x="17" y="88" width="22" height="10" rx="3" fill="{JEANS}"/>')
    g += (f'<circle cx="28" cy="22" r="14.5" fill="{SKIN}" stroke="{INK}" stroke-width="2"/>'
          f'<path d="M13.5 22 C12 8 22 4 28 5 C35 4 45 9 42.5 22 C38 15 33 12 29 10 '
          f'C25 15 19 18 13.5 22 Z" fill="{HAIR}" stroke="{INK}" stroke-width="1.5"/>'
          f'<circle cx="23" cy="23" r="1.9" fill="{INK}"/><circle cx="33" cy="23" r="1.9" fill="{INK}"/>'
          f'<path d="M23.5 29 Q28 33 32.5 29" fill="none" stroke="{INK}" stroke-width="1.5" stroke-linecap="round"/>'
          f'<circle cx="19.5" cy="27.5" r="2.3" fill="#f29b93" opacity="0.6"/>'
          f'<circle cx="36.5" cy="27.5" r="2.3" fill="#f29b93" opacity="0.6"/>')
    return g + "</g>"


def guide_strip():
    frames = [girl_side(k / 6, dx=56 * k) for k in range(6)]
    frames.append(girl_front(None, dx=56 * 6))
    frames.append(girl_front(-165, dx=56 * 7))
    save("ImageListGuia.svg", svg(56 * 8, 168, "".join(frames)))


# ------------------------------------------------------------------- the door

def door_frame(k, dx):
    """Frame k of 5: the door swings open on its left hinge, showing light."""
    open_ = k / 4
    w = 52 * math.cos(open_ * math.radians(78))
    g = f'<g transform="translate({dx} 0)">'
    g += (f'<rect x="1" y="1" width="54" height="166" rx="3" fill="#fff4c9" '
          f'stroke="{WOOD_DARK}" stroke-width="2"/>')
    # light falling out of the room as the door opens
    g += f'<rect x="3" y="3" width="50" height="162" fill="#ffe79a" opacity="{0.25 + 0.5 * open_:.2f}"/>'
    skew = 10 * open_
    g += (f'<path d="M2 2 L{2 + w:.1f} {2 + skew:.1f} L{2 + w:.1f} {166 - skew:.1f} L2 166 Z" '
          f'fill="{WOOD}" stroke="{INK}" stroke-width="1.5"/>')
    if w > 12:
        for top, bot in ((14, 74), (90, 152)):
            g += (f'<path d="M{2 + 0.18 * w:.1f} {top + 0.9 * skew:.1f} L{2 + 0.82 * w:.1f} {top + 0.9 * skew:.1f} '
                  f'L{2 + 0.82 * w:.1f} {bot - 0.9 * skew:.1f} L{2 + 0.18 * w:.1f} {bot - 0.9 * skew:.1f} Z" '
                  f'fill="{WOOD_LIGHT}" stroke="{WOOD_DARK}" stroke-width="1.2"/>')
        g += f'<circle cx="{2 + 0.85 * w:.1f}" cy="86" r="3" fill="#f2d04e" stroke="{INK}" stroke-width="1"/>'
    return g + "</g>"


def door_strip():
    save("ImageListPuerta.svg", svg(56 * 5, 168, "".join(door_frame(k, 56 * k) for k in range(5))))


# ------------------------------------------------------------ room and tiles

def parte():
    """One tile of the hub's room: wall, a door in its frame, a strip of floor."""
    b = "".join(f'<rect x="{x}" y="0" width="8" height="305" fill="{WALL_STRIPE}"/>'
                for x in range(4, 174, 29))
    b += f'<rect x="0" y="282" width="174" height="10" fill="#e2cfb0"/>'
    b += f'<rect x="0" y="292" width="174" height="13" fill="#c99a63"/>'
    b += "".join(f'<line x1="{x}" y1="292" x2="{x - 4}" y2="305" stroke="#b5854f" stroke-width="1.5"/>'
                 for x in range(20, 190, 36))
    b += f'<line x1="0" y1="292" x2="174" y2="292" stroke="{WOOD_DARK}" stroke-width="2"/>'
    # door frame and closed door, where the opening door's frames land
    b += (f'<rect x="49" y="122" width="70" height="170" rx="5" fill="{WOOD_DARK}"/>'
          f'<rect x="56" y="130" width="56" height="162" fill="{WOOD}" stroke="{INK}" stroke-width="1.5"/>'
          f'<rect x="63" y="142" width="42" height="58" rx="3" fill="{WOOD_LIGHT}" stroke="{WOOD_DARK}" stroke-width="1.2"/>'
          f'<rect x="63" y="216" width="42" height="64" rx="3" fill="{WOOD_LIGHT}" stroke="{WOOD_DARK}" stroke-width="1.2"/>'
          f'<circle cx="105" cy="208" r="3.5" fill="#f2d04e" stroke="{INK}" stroke-width="1"/>')
    # a small lamp above the door
    b += (f'<path d="M78 110 L90 110 L94 116 L74 116 Z" fill="#f7d774" stroke="{INK}" stroke-width="1.2"/>'
          f'<line x1="84" y1="100" x2="84" y2="110" stroke="{INK}" stroke-width="1.2"/>')
    save("parte.svg", svg(174, 305, b, WALL))


def suelo():
    b = ""
    for row in range(4):
        off = (row % 2) * 32
        y = row * 16
        b += f'<rect x="0" y="{y}" width="64" height="16" fill="{"#f6efe3" if row % 2 else "#f2e9da"}"/>'
        for x in (off - 64, off, off + 32, off + 64):
            b += f'<line x1="{x}" y1="{y}" x2="{x}" y2="{y + 16}" stroke="#e3d5bf" stroke-width="1"/>'
        b += f'<line x1="0" y1="{y + 15.5}" x2="64" y2="{y + 15.5}" stroke="#e3d5bf" stroke-width="1"/>'
    save("suelo.svg", svg(64, 64, b))


def marco_vertical(name, flip):
    # a wooden post with a soft groove; the right one mirrors the left
    t = ' transform="translate(24 0) scale(-1 1)"' if flip else ""
    b = (f'<g{t}><rect width="24" height="64" fill="{WOOD}"/>'
         f'<rect x="0" y="0" width="5" height="64" fill="{WOOD_LIGHT}"/>'
         f'<rect x="19" y="0" width="5" height="64" fill="{WOOD_DARK}"/>'
         f'<line x1="11" y1="0" x2="11" y2="64" stroke="{WOOD_DARK}" stroke-width="1.5" opacity="0.6"/>'
         f'<line x1="14" y1="0" x2="14" y2="64" stroke="{WOOD_LIGHT}" stroke-width="1" opacity="0.8"/></g>')
    save(name + ".svg", svg(24, 64, b))


def marcoar():
    b = (f'<rect width="64" height="24" fill="{WOOD}"/>'
         f'<rect x="0" y="0" width="64" height="5" fill="{WOOD_LIGHT}"/>'
         f'<rect x="0" y="19" width="64" height="5" fill="{WOOD_DARK}"/>'
         f'<line x1="0" y1="11" x2="64" y2="11" stroke="{WOOD_DARK}" stroke-width="1.5" opacity="0.6"/>'
         f'<line x1="0" y1="14" x2="64" y2="14" stroke="{WOOD_LIGHT}" stroke-width="1" opacity="0.8"/>')
    save("marcoar.svg", svg(64, 24, b))


# ---------------------------------------------------- single pictures (BMP)

def chica():
    # the guide's portrait for the splash and the print header, on white
    b = (f'<circle cx="48" cy="70" r="44" fill="#e3f2f1"/>'
         + girl_front(-165, dx=20, dy=4, scale=1.0))
    save("chica.svg", svg(96, 176, b, "#ffffff"))


def imagen():
    # the guide standing in the room, a little larger than the walking sprite
    b = girl_front(None, dx=6, dy=6, scale=1.55)
    save("imagen.svg", svg(100, 270, b, WALL))


def rotulon():
    # a hanging sign; the program writes its text over the board
    b = (f'<line x1="30" y1="0" x2="30" y2="14" stroke="{INK}" stroke-width="2"/>'
         f'<line x1="100" y1="0" x2="100" y2="14" stroke="{INK}" stroke-width="2"/>'
         f'<rect x="4" y="12" width="122" height="70" rx="10" fill="{WOOD_DARK}" stroke="{INK}" stroke-width="2"/>'
         f'<rect x="10" y="18" width="110" height="58" rx="7" fill="#fff7d6"/>'
         f'<circle cx="30" cy="14" r="3" fill="#f2d04e" stroke="{INK}"/>'
         f'<circle cx="100" cy="14" r="3" fill="#f2d04e" stroke="{INK}"/>')
    save("rotulon.svg", svg(130, 86, b, WALL))


def heli():
    b = (f'<line x1="8" y1="6" x2="66" y2="6" stroke="{INK}" stroke-width="3" stroke-linecap="round"/>'
         f'<line x1="37" y1="6" x2="37" y2="13" stroke="{INK}" stroke-width="3"/>'
         f'<path d="M4 22 L22 22 L24 27 L8 27 Z" fill="#f28c6f" stroke="{INK}" stroke-width="1.5"/>'
         f'<circle cx="6" cy="20" r="5" fill="none" stroke="{INK}" stroke-width="1.5"/>'
         f'<ellipse cx="40" cy="26" rx="20" ry="13" fill="#f28c6f" stroke="{INK}" stroke-width="2"/>'
         f'<path d="M44 16 C54 16 59 22 59 27 L44 27 Z" fill="#cfe9f7" stroke="{INK}" stroke-width="1.5"/>'
         f'<line x1="28" y1="39" x2="26" y2="44" stroke="{INK}" stroke-width="2"/>'
         f'<line x1="50" y1="39" x2="52" y2="44" stroke="{INK}" stroke-width="2"/>'
         f'<line x1="18" y1="44" x2="60" y2="44" stroke="{INK}" stroke-width="2.5" stroke-linecap="round"/>')
    save("heli.svg", svg(72, 48, b, "#ffffff"))


def bocadillo():
    # speech bubble with its tail to the lower left, toward the guide
    b = (f'<path d="M24 8 H276 Q292 8 292 24 V100 Q292 116 276 116 H58 L18 142 L34 116 H24 '
         f'Q8 116 8 100 V24 Q8 8 24 8 Z" fill="#ffffff" stroke="{INK}" stroke-width="2.5" '
         f'stroke-linejoin="round"/>')
    save("Bocadillo1.svg", svg(300, 148, b))


# ------------------------------------------------------------------- icons

def badge(colour, glyph, size=32):
    return (f'<rect x="1" y="1" width="{size - 2}" height="{size - 2}" rx="7" fill="{colour}" '
            f'stroke="{INK}" stroke-width="1.2"/>{glyph}')


W2 = 'fill="#ffffff" stroke="none"'
WS = 'fill="none" stroke="#ffffff" stroke-width="2.6" stroke-linecap="round" stroke-linejoin="round"'

GLYPHS = {
    # a few simple white shapes, one per theme
    "camera": f'<rect x="6" y="11" width="20" height="14" rx="3" {W2}/><rect x="11" y="8" width="8" height="4" {W2}/><circle cx="16" cy="18" r="4.5" fill="#555" /><circle cx="16" cy="18" r="2.5" fill="#9ad"/>',
    "ball": f'<circle cx="16" cy="16" r="10" {W2}/><path d="M16 6 V26 M6 16 H26 M9 9 Q16 16 9 23 M23 9 Q16 16 23 23" fill="none" stroke="#777" stroke-width="1.3"/>',
    "printer": f'<rect x="9" y="6" width="14" height="7" {W2}/><rect x="5" y="12" width="22" height="10" rx="2" {W2}/><rect x="9" y="19" width="14" height="8" fill="#ffffff" stroke="#777" stroke-width="1"/>',
    "bolt": f'<path d="M18 4 L8 18 H15 L13 28 L24 13 H17 Z" {W2}/>',
    "crane": f'<path d="M9 27 V7 H25 M9 10 L25 7 M22 7 V14" {WS}/><rect x="19" y="14" width="6" height="5" {W2}/>',
    "people": f'<circle cx="11" cy="11" r="4" {W2}/><circle cx="21" cy="11" r="4" {W2}/><path d="M4 26 Q11 14 18 26 Z M14 26 Q21 14 28 26 Z" {W2}/>',
    "bulb": f'<circle cx="16" cy="13" r="7.5" {W2}/><rect x="12.5" y="19" width="7" height="7" rx="1.5" {W2}/>',
    "puzzle": f'<path d="M7 9 H13 A3 3 0 1 1 19 9 H25 V15 A3 3 0 1 0 25 21 V26 H7 Z" {W2}/>',
    "flask": f'<path d="M13 5 H19 M14 5 V13 L7 25 Q6 27 8 27 H24 Q26 27 25 25 L18 13 V5" {W2}/>',
    "star": f'<path d="M16 4 L19.5 12 L28 12.5 L21.5 18 L23.5 27 L16 22 L8.5 27 L10.5 18 L4 12.5 L12.5 12 Z" {W2}/>',
    "magnifier": f'<circle cx="14" cy="14" r="7" {WS}/><path d="M19 19 L26 26" {WS}/>',
    "speech": f'<path d="M5 8 H27 V21 H14 L8 27 V21 H5 Z" {W2}/>',
    "tree": f'<circle cx="16" cy="12" r="8" {W2}/><rect x="14" y="18" width="4" height="9" {W2}/>',
    "heart": f'<path d="M16 27 C5 19 4 13 7 9 C10 5 15 7 16 11 C17 7 22 5 25 9 C28 13 27 19 16 27 Z" {W2}/>',
    "car": f'<path d="M5 20 V16 L9 10 H22 L27 16 V20 Z" {W2}/><circle cx="10" cy="21" r="3.2" fill="#555"/><circle cx="22" cy="21" r="3.2" fill="#555"/>',
    "note": f'<path d="M12 23 V7 L25 5 V20" {WS}/><circle cx="9.5" cy="23" r="3.5" {W2}/><circle cx="22.5" cy="20" r="3.5" {W2}/>',
    "hands": f'<path d="M6 20 Q10 12 16 16 Q22 12 26 20 L20 26 H12 Z" {W2}/>',
    "globe": f'<circle cx="16" cy="16" r="10" {WS}/><path d="M6 16 H26 M16 6 Q10 16 16 26 Q22 16 16 6" fill="none" stroke="#ffffff" stroke-width="1.6"/>',
    "bread": f'<path d="M6 22 Q4 10 16 9 Q28 10 26 22 Z" {W2}/><path d="M11 13 L13 17 M16 12 L17 17 M21 13 L20 17" stroke="#c98" stroke-width="1.5"/>',
    "wrench": f'<path d="M8 25 L18 15 M18 15 A6 6 0 1 0 22 8" {WS}/>',
    "house": f'<path d="M5 16 L16 6 L27 16 M8 14 V26 H24 V14" {WS}/><rect x="14" y="19" width="4" height="7" {W2}/>',
    "leaf": f'<path d="M7 25 Q6 8 26 6 Q25 24 7 25 Z" {W2}/><path d="M8 24 L20 12" stroke="#8b8" stroke-width="1.5"/>',
    "scales": f'<path d="M16 6 V26 M10 26 H22 M6 10 H26" {WS}/><path d="M3 18 L6 11 L9 18 Z M23 18 L26 11 L29 18 Z" {W2}/>',
    "chart": f'<rect x="6" y="17" width="5" height="9" {W2}/><rect x="13.5" y="11" width="5" height="15" {W2}/><rect x="21" y="6" width="5" height="20" {W2}/>',
    "column": f'<path d="M7 8 H25 M8 26 H24" {WS}/><rect x="10" y="10" width="3" height="14" {W2}/><rect x="14.5" y="10" width="3" height="14" {W2}/><rect x="19" y="10" width="3" height="14" {W2}/>',
    "book": f'<path d="M16 9 Q10 6 5 8 V25 Q10 23 16 26 Q22 23 27 25 V8 Q22 6 16 9 Z M16 9 V26" fill="#ffffff" stroke="#999" stroke-width="1"/>',
    "quill": f'<path d="M24 5 Q12 8 9 22 L11 24 Q24 18 24 5 Z" {W2}/><path d="M9 22 L6 27" {WS}/>',
    "pencil": f'<path d="M7 25 L9 19 L21 7 L25 11 L13 23 Z" {W2}/><path d="M7 25 L9 19 L13 23 Z" fill="#555"/>',
    "mask": f'<path d="M6 8 Q16 12 26 8 Q27 22 16 26 Q5 22 6 8 Z" {W2}/><circle cx="12" cy="14" r="1.8" fill="#555"/><circle cx="20" cy="14" r="1.8" fill="#555"/><path d="M12 19 Q16 22 20 19" fill="none" stroke="#555" stroke-width="1.4"/>',
    "gear": f'<circle cx="16" cy="16" r="7" {WS}/><path d="M16 4 V8 M16 24 V28 M4 16 H8 M24 16 H28 M7.5 7.5 L10.3 10.3 M21.7 21.7 L24.5 24.5 M7.5 24.5 L10.3 21.7 M21.7 10.3 L24.5 7.5" {WS}/>',
    "briefcase": f'<rect x="5" y="11" width="22" height="14" rx="2" {W2}/><path d="M12 11 V8 H20 V11" {WS}/>',
    "cart": f'<path d="M4 7 H8 L11 20 H24 L27 11 H9" {WS}/><circle cx="12" cy="25" r="2.2" {W2}/><circle cx="23" cy="25" r="2.2" {W2}/>',
    "cup": f'<path d="M7 10 H22 V19 Q22 25 14.5 25 Q7 25 7 19 Z" {W2}/><path d="M22 13 Q27 13 27 17 Q27 20 22 20" {WS}/>',
    "scissors": f'<circle cx="9" cy="22" r="3.5" {WS}/><circle cx="23" cy="22" r="3.5" {WS}/><path d="M11 19 L22 6 M21 19 L10 6" {WS}/>',
    "cross": f'<path d="M13 6 H19 V13 H26 V19 H19 V26 H13 V19 H6 V13 H13 Z" fill="#ffffff"/>',
    "drop": f'<path d="M16 5 Q25 16 23 21 Q21 27 16 27 Q11 27 9 21 Q7 16 16 5 Z" {W2}/>',
    "computer": f'<rect x="5" y="6" width="22" height="15" rx="2" {W2}/><rect x="8" y="9" width="16" height="9" fill="#7ab"/><path d="M12 26 H20 M16 21 V26" {WS}/>',
    "anchor": f'<circle cx="16" cy="7.5" r="2.8" {WS}/><path d="M16 10 V26 M10 14 H22 M6 19 Q8 26 16 26 Q24 26 26 19" {WS}/>',
    "plant": f'<path d="M16 27 V13 M16 17 Q8 17 7 9 Q14 9 16 15 M16 14 Q17 6 25 6 Q25 13 16 14" {WS}/>',
    "shirt": f'<path d="M11 6 L5 10 L8 15 L11 13 V26 H21 V13 L24 15 L27 10 L21 6 Q16 10 11 6 Z" {W2}/>',
    "vase": f'<path d="M12 5 H20 V9 Q26 13 24 21 Q22 27 16 27 Q10 27 8 21 Q6 13 12 9 Z" {W2}/>',
    "palette": f'<path d="M16 5 Q28 5 28 15 Q28 20 22 19 Q18 19 19 23 Q19 27 15 27 Q4 26 4 16 Q4 5 16 5 Z" {W2}/><circle cx="10" cy="14" r="2" fill="#e66"/><circle cx="15" cy="10" r="2" fill="#6a6"/><circle cx="21" cy="11" r="2" fill="#66e"/>',
    "back": f'<path d="M25 16 H8 M14 9 L7 16 L14 23" {WS}/>',
    "atom": f'<ellipse cx="16" cy="16" rx="11" ry="4.5" fill="none" stroke="#ffffff" stroke-width="1.8"/><ellipse cx="16" cy="16" rx="11" ry="4.5" transform="rotate(60 16 16)" fill="none" stroke="#ffffff" stroke-width="1.8"/><ellipse cx="16" cy="16" rx="11" ry="4.5" transform="rotate(-60 16 16)" fill="none" stroke="#ffffff" stroke-width="1.8"/><circle cx="16" cy="16" r="2.5" {W2}/>',
    "compass": f'<circle cx="16" cy="7" r="2.5" {W2}/><path d="M16 9 L9 26 M16 9 L23 26 M11 20 H21" {WS}/>',
}

# Index: the picture list position the screens name. The families'
# pictures follow the professional families' tables; the others are themes
# for itineraries, areas and questionnaire rows.
ICONS = [
    ("camera", "#8a7fd0"),     # 0 image and sound
    ("ball", "#5fb36b"),       # 1 sports
    ("printer", "#7d8fa8"),    # 2 graphic arts
    ("bolt", "#e8a83c"),       # 3 electricity
    ("crane", "#d98b4b"),      # 4 building and civil works
    ("hands", "#d07fa8"),      # 5 crafts and care
    ("bulb", "#e3b93c"),       # 6 ideas
    ("puzzle", "#6fa6d6"),     # 7 aptitudes
    ("flask", "#58a6a0"),      # 8 chemistry
    ("star", "#c9a24a"),       # 9 other families
    ("magnifier", "#7a8fb8"),  # 10 search by place
    ("speech", "#66b0c9"),     # 11 languages
    ("tree", "#7b9c4e"),       # 12 wood and furniture
    ("heart", "#e0707a"),      # 13 health
    ("car", "#d76a5a"),        # 14 vehicles
    ("note", "#a77fc9"),       # 15 music
    ("people", "#e08a5f"),     # 16 community services
    ("globe", "#4f9fc4"),      # 17 humanities and the world
    ("bread", "#d4a050"),      # 18 food industries
    ("wrench", "#7d8c99"),     # 19 installation and maintenance
    ("house", "#b88a6a"),      # 20 home
    ("leaf", "#5aa86a"),       # 21 safety and environment
    ("scales", "#8c79b5"),     # 22 law
    ("chart", "#4f93b8"),      # 23 social sciences
    ("column", "#b49a7a"),     # 24 history and heritage
    ("book", "#c77b5e"),       # 25 letters
    ("mask", "#c96a9b"),       # 26 performing arts
    ("pencil", "#e0a040"),     # 27 design
    ("gear", "#7f8fa0"),       # 28 mechanical manufacturing
    ("quill", "#9c7c5c"),      # 29 languages and literature
    ("atom", "#5f86c9"),       # 30 science
    ("briefcase", "#8d6e57"),  # 31 administration
    ("cart", "#e07f50"),       # 32 trade and marketing
    ("cup", "#c98c5a"),        # 33 hospitality and tourism
    ("scissors", "#d47fb0"),   # 34 personal image
    ("cross", "#e05a5a"),      # 35 health care
    ("drop", "#4aa3d9"),       # 36 energy and water
    ("computer", "#5478b8"),   # 37 computing
    ("anchor", "#3f7fb0"),     # 38 maritime and fishing
    ("plant", "#6aa84f"),      # 39 agriculture
    ("shirt", "#b07fc0"),      # 40 textiles
    ("vase", "#c08a6a"),       # 41 glass and ceramics
    ("palette", "#e09a5a"),    # 42 arts and crafts
    ("back", "#8a8a9a"),       # 43 back
]


def icon_strip():
    body = "".join(f'<g transform="translate({32 * i} 0)">{badge(c, GLYPHS[g])}</g>'
                   for i, (g, c) in enumerate(ICONS))
    save("ImageListIconos.svg", svg(32 * len(ICONS), 32, body))


def ramas_strip():
    # the six branch pictures in the order the branch list takes them: its rows
    # 0..5 (arts, sciences, social, engineering, health, every degree) draw
    # pictures 0, 5, 1, 4, 2, 3
    ramas = [("column", "#b49a7a"),   # 0 arts and humanities
             ("scales", "#8c79b5"),   # 1 social and legal sciences
             ("heart", "#e0707a"),    # 2 health sciences
             ("book", "#6f9a6a"),     # 3 every degree
             ("compass", "#e08a4f"),  # 4 engineering and architecture
             ("atom", "#5f86c9")]     # 5 sciences
    body = "".join(f'<g transform="translate({40 * i + 4} 4)">{badge(c, GLYPHS[g])}</g>'
                   for i, (g, c) in enumerate(ramas))
    save("ImageListRamas.svg", svg(240, 40, body))


def bullets_strip():
    # 0 spare, 1 child node (a small square: a triangle would read as an
    # expand arrow), 2 selected child node, 3 bullet of list lines
    b = ('<circle cx="8" cy="8" r="4" fill="#9aa"/>'
         f'<g transform="translate(16 0)"><rect x="3.5" y="3.5" width="9" height="9" rx="2" fill="#5f9fd0" stroke="{INK}" stroke-width="1"/></g>'
         f'<g transform="translate(32 0)"><circle cx="8" cy="8" r="6.5" fill="#f2b84b" stroke="{INK}" stroke-width="1"/>'
         f'<path d="M4.5 8 L7 10.5 L11.5 5.5" fill="none" stroke="#ffffff" stroke-width="2" stroke-linecap="round"/></g>'
         f'<g transform="translate(48 0)"><circle cx="8" cy="8" r="4" fill="#e0707a" stroke="{INK}" stroke-width="1"/></g>')
    save("ImageListViñetas.svg".replace("ñ", "n"), svg(64, 16, b))


GLYPHS["info"] = (f'<circle cx="16" cy="9" r="2.6" {W2}/>'
                  f'<path d="M13 14 H18 V24 H20 M12 24 H20" {WS}/>')
GLYPHS["right"] = f'<path d="M7 16 H24 M18 9 L25 16 L18 23" {WS}/>'
GLYPHS["up"] = f'<path d="M16 25 V8 M9 14 L16 7 L23 14" {WS}/>'
GLYPHS["down"] = f'<path d="M16 7 V24 M9 18 L16 25 L23 18" {WS}/>'

# The education-law diagram's forty buttons, in the order of its button
# table: (component, picture, stage colour). Books open subject lists,
# "i" opens an explanation, arrows explain a passage between stages.
ESO, PROG, FP, EVA, BACH, UNI = "#5f86c9", "#9c7cc9", "#e08a4f", "#d9605a", "#5aa86a", "#3f9f9a"
LOMCE = [
    ("BitESO1", "book", ESO), ("BitESO2", "book", ESO), ("BitESO3", "book", ESO),
    ("BitESO4", "book", ESO), ("BitMej1", "info", PROG), ("BitMej2", "info", PROG),
    ("BitBas1", "info", PROG), ("BitBas2", "info", PROG), ("BitBas3", "info", PROG),
    ("BitBas4", "info", PROG), ("BitBas5", "info", PROG), ("BitFleESO1", "right", ESO),
    ("BitFleESO2", "right", ESO), ("BitFleDejar", "down", EVA), ("BitGM1", "info", FP),
    ("BitGM2", "info", FP), ("BitFleFP", "right", FP), ("BitFleGM", "up", FP),
    ("BitEva1", "info", EVA), ("BitEva2", "info", EVA),
    ("BitFleSel", "up", EVA), ("BitSal1", "book", BACH), ("BitCie1", "book", BACH),
    ("BitSoc1", "book", BACH), ("BitArt1", "book", BACH), ("BitIng1", "book", BACH),
    ("BitHu1", "book", BACH), ("BitArt2", "book", BACH), ("BitHu2", "book", BACH),
    ("BitSoc2", "book", BACH), ("BitIng2", "book", BACH), ("BitSal2", "book", BACH),
    ("BitCie2", "book", BACH), ("BitGS", "info", FP), ("BitArt3", "info", UNI),
    ("BitHu3", "info", UNI), ("BitSoc3", "info", UNI), ("BitIng3", "info", UNI),
    ("BitSal3", "info", UNI), ("BitCie3", "info", UNI),
]


def lomce_strip():
    body = "".join(f'<g transform="translate({32 * i} 0)">{badge(c, GLYPHS[g])}</g>'
                   for i, (_, g, c) in enumerate(LOMCE))
    save("BotonesLomce.svg", svg(32 * len(LOMCE), 32, body))


def arrows_strip():
    # 0 left, 1 right, 2 up, 3 down
    body = "".join(f'<g transform="translate({32 * i} 0)">{badge("#e0a040", GLYPHS[g])}</g>'
                   for i, g in enumerate(("back", "right", "up", "down")))
    save("ImageListFlechas.svg", svg(128, 32, body))


def muro():
    # a low brick wall, stretched by the program under the final examinations
    b = ""
    for row in range(2):
        off = 0 if row == 0 else -10
        for x in range(off, 120, 20):
            b += (f'<rect x="{x + 0.75}" y="{row * 10 + 0.75}" width="18.5" height="8.5" rx="1.5" '
                  f'fill="#c8735a" stroke="#8f4a38" stroke-width="1.5"/>')
    save("muro.svg", svg(120, 20, b))


# ------------------------------------------- itinerary chart node buttons

GLYPHS["printer2"] = (f'<rect x="9" y="5" width="14" height="8" {W2}/>'
                      f'<rect x="4" y="12" width="24" height="10" rx="2" {W2}/>'
                      f'<rect x="9" y="18" width="14" height="9" fill="#ffffff" stroke="{INK}" stroke-width="1.2"/>'
                      f'<path d="M11.5 21.5 H20.5 M11.5 24.5 H18" stroke="{INK}" stroke-width="1.2"/>')

# What a node does, by node number (2 to 51): "i" opens an information
# text, "m" a subject list, "p" prints a plan of the route.
_NODE_KIND = {}
for _k in (3, 7, 8, 13, 14, 45, 47, 51, 20, 38, 46, 48, 4, 9, 10, 15, 16, 21, 22,
           19, 23, 24, 26, 39, 40, 42, 44, 49, 50):
    _NODE_KIND[_k] = "i"
for _k in (25, 27, 28, 33, 34, 35, 29, 36, 30, 31, 32, 37, 41, 43):
    _NODE_KIND[_k] = "m"
for _k in (2, 5, 6, 11, 12, 17, 18):
    _NODE_KIND[_k] = "p"
NODE_STYLE = {"i": ("info", "#4f93b8"), "m": ("book", "#5aa86a"), "p": ("printer2", "#e08a4f")}
NODE = 24  # frame size: the closest nodes on the chart are 30 pixels apart


def nodes_strip():
    # frame k - 2 is node k, the order of the chart's picture buttons
    s = NODE / 32
    body = ""
    for i, k in enumerate(range(2, 52)):
        g, c = NODE_STYLE[_NODE_KIND[k]]
        body += f'<g transform="translate({NODE * i} 0) scale({s})">{badge(c, GLYPHS[g])}</g>'
    save("BotonesItinerarios.svg", svg(NODE * 50, NODE, body))


# ---------------------------------------------- weightings list (PDF files)

def pdf_doc(colour, extra=""):
    """A sheet with a folded corner and a coloured PDF band."""
    return (f'<path d="M7 3 H20 L26 9 V29 H7 Z" fill="#ffffff" stroke="{INK}" stroke-width="1.4" stroke-linejoin="round"/>'
            f'<path d="M20 3 V9 H26" fill="#e6e6ee" stroke="{INK}" stroke-width="1.2" stroke-linejoin="round"/>'
            f'<path d="M10 13 H21 M10 16.5 H23" stroke="#b8b8c8" stroke-width="1.4"/>'
            f'<rect x="4" y="19" width="19" height="8" rx="2" fill="{colour}" stroke="{INK}" stroke-width="1"/>'
            f'<text x="13.5" y="25.6" font-family="DejaVu Sans, sans-serif" font-size="6.6" font-weight="bold" '
            f'fill="#ffffff" text-anchor="middle">PDF</text>{extra}')


def pdf_strip():
    # 0 a PDF document (a row of the list), 1 the same, chosen to open:
    # an arrow leaves the sheet toward the viewer
    opened = (f'<circle cx="25" cy="7" r="6" fill="#5aa86a" stroke="{INK}" stroke-width="1"/>'
              f'<path d="M22.5 9.5 L27.5 4.5 M23.5 4.5 H27.5 V8.5" fill="none" stroke="#ffffff" '
              f'stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>')
    body = (f'<g>{pdf_doc("#d9605a")}</g>'
            f'<g transform="translate(32 0)">{pdf_doc("#d9605a", opened)}</g>')
    save("ImageListPdf.svg", svg(64, 32, body))


# ---------------------------------------------------- statistics buttons

GLYPHS["places"] = (f'<rect x="5" y="17" width="5" height="9" {W2}/><rect x="13.5" y="19" width="5" height="7" {W2}/>'
                    f'<rect x="22" y="14" width="5" height="12" {W2}/>'
                    f'<path d="M16 4 Q21 4 21 9 Q21 12 16 16 Q11 12 11 9 Q11 4 16 4 Z" fill="#ffd36b" stroke="{INK}" stroke-width="1"/>'
                    f'<circle cx="16" cy="9" r="1.8" fill="{INK}"/>')
GLYPHS["pie"] = (f'<circle cx="16" cy="16" r="10.5" {W2}/>'
                 f'<path d="M16 16 V5.5 A10.5 10.5 0 0 1 26 19.2 Z" fill="#ffd36b" stroke="{INK}" stroke-width="1"/>'
                 f'<text x="12" y="24" font-family="DejaVu Sans, sans-serif" font-size="10" font-weight="bold" '
                 f'fill="#8c79b5" text-anchor="middle">%</text>')
GLYPHS["versus"] = (f'<rect x="8" y="8" width="14" height="6.5" fill="#2e9b3e" stroke="#ffffff" stroke-width="1.2"/>'
                    f'<rect x="8" y="17.5" width="18" height="6.5" fill="#e0453a" stroke="#ffffff" stroke-width="1.2"/>'
                    f'<path d="M7 6 V26" {WS}/>')


def estad_strip():
    # 0 places per title, 1 families in %, 2 studies against jobs, 3 back
    items = [("places", "#4f93b8"), ("pie", "#8c79b5"), ("versus", "#7d8fa8"), ("back", "#8a8a9a")]
    body = "".join(f'<g transform="translate({32 * i} 0)">{badge(c, GLYPHS[g])}</g>'
                   for i, (g, c) in enumerate(items))
    save("ImageListEstad.svg", svg(32 * len(items), 32, body))


# --------------------------------- education-law screen: calendar and back

GLYPHS["calendar"] = (f'<rect x="5" y="7" width="22" height="20" rx="2.5" {W2}/>'
                      f'<rect x="5" y="7" width="22" height="6" rx="2" fill="#e0453a"/>'
                      f'<path d="M10 5 V10 M22 5 V10" {WS}/>'
                      + "".join(f'<rect x="{8 + 4.5 * c}" y="{15 + 4 * r}" width="3" height="2.6" fill="#8a8a9a"/>'
                                for r in range(3) for c in range(4)))


def lomce_buttons():
    save("BitImplanta.svg", svg(32, 32, badge("#e0a040", GLYPHS["calendar"])))
    save("BitRetro.svg", svg(32, 32, badge("#8a8a9a", GLYPHS["back"])))


def icono():
    # the application's icon: a door of the room left ajar and the guide beside it
    b = (f'<rect x="2" y="2" width="124" height="124" rx="22" fill="#fdecc0" stroke="{WOOD_DARK}" stroke-width="3"/>'
         f'<g transform="translate(18 14) scale(0.6)">{door_frame(2, 0)}</g>'
         + girl_front(None, dx=62, dy=12, scale=0.62))
    path = os.path.join(os.path.dirname(SRC), "..", "..", "packaging", "icons", "hicolor", "scalable", "apps", "tasmira.svg")
    with open(path, "w", encoding="utf-8") as f:
        f.write(svg(128, 128, b))


def main():
    os.makedirs(SRC, exist_ok=True)
    guide_strip()
    door_strip()
    parte()
    suelo()
    marco_vertical("marcoiz", False)
    marco_vertical("marcode", True)
    marcoar()
    chica()
    imagen()
    rotulon()
    heli()
    bocadillo()
    icon_strip()
    ramas_strip()
    bullets_strip()
    lomce_strip()
    arrows_strip()
    muro()
    nodes_strip()
    pdf_strip()
    estad_strip()
    lomce_buttons()
    icono()


if __name__ == "__main__":
    main()
