#!/usr/bin/env python3
"""Draws the pictures of the title and room-select screens and the menus' UI pieces:
assets/art/title/, assets/art/roomselect/ and assets/art/ui/ (the rooms' chrome is drawn by
the art kit). The look follows docs/art-style.md. tools/generate.py runs it.
"""
import importlib
import math

from kit import art, rooms
from kit.art import CONTROL, DARK, FLOOR, GOLD, LIGHT, METAL, RED, TEAL, WALL2, WOOD2
from kit.art import WALL as WALL1, WOOD as WOOD1

def svg(path, w, h, body):
    art.svg_file(path, w, h, body)

def pill(w, h, fill, stroke=DARK, sw=6, shine=True, r=None):
    r = (h - sw) / 2 if r is None else r
    s = f'<rect x="{sw/2}" y="{sw/2}" width="{w-sw}" height="{h-sw}" rx="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'
    # a darker lip along the bottom makes the pill read as a pressable button
    s = (f'<rect x="{sw/2}" y="{sw/2+8}" width="{w-sw}" height="{h-sw-8}" rx="{r}" fill="{DARK}"/>' +
         f'<rect x="{sw/2}" y="{sw/2}" width="{w-sw}" height="{h-sw-8}" rx="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')
    if shine:
        s += f'<rect x="{r*0.8}" y="{sw+8}" width="{w-2*r*0.8}" height="{(h-sw)*0.18}" rx="{(h-sw)*0.09}" fill="#ffffff" fill-opacity="0.35"/>'
    return s

def main():
    # --- buttons -------------------------------------------------------------------------
    svg("ui/button_start.svg", 600, 150, pill(600, 150, TEAL))
    # Every button is CONTROL high: 44 points on a phone 390 points high, a fingertip.
    svg("ui/button.svg", 400, CONTROL, pill(400, CONTROL, LIGHT))
    svg("ui/button_small.svg", 330, CONTROL, pill(330, CONTROL, LIGHT, sw=5))
    svg("ui/button_danger.svg", 400, CONTROL, pill(400, CONTROL, RED))
    svg("ui/button_wide_danger.svg", 500, CONTROL, pill(500, CONTROL, RED))

    def panel(w, h, header=True, r=28):
        s = f'<rect x="8" y="16" width="{w-16}" height="{h-20}" rx="{r}" fill="{DARK}" fill-opacity="0.35"/>'
        s += f'<rect x="4" y="4" width="{w-16}" height="{h-16}" rx="{r}" fill="{LIGHT}" stroke="{DARK}" stroke-width="6"/>'
        if header:
            s += f'<path d="M 7 {r+4} A {r-3} {r-3} 0 0 1 {r+4} 7 L {w-16-r} 7 A {r-3} {r-3} 0 0 1 {w-15} {r+4} L {w-15} 120 L 7 120 Z" fill="{GOLD}"/>'
            s += f'<line x1="7" y1="120" x2="{w-15}" y2="120" stroke="{DARK}" stroke-width="5"/>'
        return s

    svg("ui/panel_options.svg", 1000, 640, panel(1000, 640))
    svg("ui/panel_howto.svg", 1440, 740, panel(1440, 740))
    svg("ui/panel_confirm.svg", 920, 480, panel(920, 480))

    # --- icons -------------------------------------------------------------------------
    # The game's own icon, for the window and the desktop: a door held by a gold latch.
    svg("ui/icon_game.svg", 256, 256,
        f'<rect x="8" y="8" width="240" height="240" rx="48" fill="{TEAL}" stroke="{DARK}" stroke-width="10"/>'
        f'<rect x="70" y="40" width="116" height="184" rx="8" fill="{WOOD1}" stroke="{DARK}" stroke-width="9"/>'
        f'<rect x="88" y="60" width="80" height="64" rx="5" fill="{WOOD2}"/>'
        f'<rect x="88" y="140" width="80" height="64" rx="5" fill="{WOOD2}"/>'
        f'<rect x="126" y="112" width="84" height="28" rx="14" fill="{GOLD}" stroke="{DARK}" stroke-width="8"/>'
        f'<circle cx="196" cy="126" r="7" fill="{DARK}"/>')
    svg("ui/icon_close.svg", 100, 100,
        f'<circle cx="50" cy="50" r="45" fill="{DARK}" fill-opacity="0.85" stroke="{LIGHT}" stroke-width="5"/>'
        f'<path d="M 32 32 L 68 68 M 68 32 L 32 68" stroke="{LIGHT}" stroke-width="11" stroke-linecap="round"/>')
    svg("ui/toggle_box.svg", 100, 100,
        f'<rect x="5" y="9" width="90" height="86" rx="18" fill="{DARK}"/>'
        f'<rect x="5" y="5" width="90" height="86" rx="18" fill="{LIGHT}" stroke="{DARK}" stroke-width="6"/>')
    svg("ui/toggle_check.svg", 100, 100,
        f'<path d="M 20 50 L 42 72 L 82 24" fill="none" stroke="{TEAL}" stroke-width="16" stroke-linecap="round" stroke-linejoin="round"/>')
    svg("ui/icon_music.svg", 100, 100,
        f'<circle cx="50" cy="50" r="46" fill="{TEAL}" stroke="{DARK}" stroke-width="5"/>'
        f'<path d="M 40 68 L 40 28 L 70 22 L 70 62" fill="none" stroke="{LIGHT}" stroke-width="7" stroke-linejoin="round"/>'
        f'<ellipse cx="33" cy="69" rx="10" ry="8" fill="{LIGHT}"/><ellipse cx="63" cy="63" rx="10" ry="8" fill="{LIGHT}"/>')
    svg("ui/icon_sound.svg", 100, 100,
        f'<circle cx="50" cy="50" r="46" fill="{GOLD}" stroke="{DARK}" stroke-width="5"/>'
        f'<path d="M 24 40 L 36 40 L 52 26 L 52 74 L 36 60 L 24 60 Z" fill="{LIGHT}" stroke="{DARK}" stroke-width="4" stroke-linejoin="round"/>'
        f'<path d="M 62 38 Q 70 50 62 62 M 70 30 Q 84 50 70 70" fill="none" stroke="{DARK}" stroke-width="5" stroke-linecap="round"/>')
    svg("ui/icon_reset.svg", 100, 100,
        f'<path d="M 74 34 A 30 30 0 1 0 80 56" fill="none" stroke="{LIGHT}" stroke-width="10" stroke-linecap="round"/>'
        f'<path d="M 62 20 L 82 30 L 70 48 Z" fill="{LIGHT}"/>')
    svg("ui/icon_quit.svg", 100, 100,
        f'<path d="M 32 30 A 27 27 0 1 0 68 30" fill="none" stroke="{DARK}" stroke-width="10" stroke-linecap="round"/>'
        f'<line x1="50" y1="14" x2="50" y2="48" stroke="{DARK}" stroke-width="10" stroke-linecap="round"/>')
    svg("ui/icon_link.svg", 100, 100,
        f'<path d="M 44 26 L 26 26 L 26 74 L 74 74 L 74 56" fill="none" stroke="{DARK}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
        f'<path d="M 52 48 L 76 24 M 58 22 L 78 22 L 78 42" fill="none" stroke="{DARK}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>')
    svg("ui/icon_back.svg", 100, 100,
        f'<path d="M 60 22 L 32 50 L 60 78" fill="none" stroke="{DARK}" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>')
    svg("ui/icon_warning.svg", 120, 110,
        f'<path d="M 60 8 L 114 102 L 6 102 Z" fill="{GOLD}" stroke="{DARK}" stroke-width="6" stroke-linejoin="round"/>'
        f'<line x1="60" y1="40" x2="60" y2="70" stroke="{DARK}" stroke-width="10" stroke-linecap="round"/>'
        f'<circle cx="60" cy="86" r="6" fill="{DARK}"/>')

    # how-to pictograms; the arrow and the magnifier are the rooms' own (the chrome)
    svg("ui/howto_tap.svg", 120, 120,
        f'<circle cx="60" cy="60" r="56" fill="{TEAL}" stroke="{DARK}" stroke-width="5"/>'
        f'<circle cx="60" cy="60" r="34" fill="none" stroke="{LIGHT}" stroke-width="5" stroke-opacity="0.6"/>'
        f'<circle cx="60" cy="60" r="22" fill="none" stroke="{LIGHT}" stroke-width="6"/>'
        f'<circle cx="60" cy="60" r="10" fill="{LIGHT}"/>')
    svg("ui/howto_item.svg", 120, 120,
        f'<rect x="4" y="4" width="112" height="112" rx="16" fill="{DARK}" fill-opacity="0.85"/>'
        f'<rect x="16" y="16" width="88" height="88" rx="10" fill="{LIGHT}" stroke="{GOLD}" stroke-width="6"/>'
        f'<circle cx="44" cy="60" r="14" fill="none" stroke="{GOLD}" stroke-width="8"/>'
        f'<path d="M 58 60 L 92 60 M 80 60 L 80 74 M 90 60 L 90 70" stroke="{GOLD}" stroke-width="8" stroke-linecap="round"/>'
        f'<circle cx="44" cy="60" r="14" fill="none" stroke="{DARK}" stroke-width="2"/>')
    # using an item: the selected key going into a keyhole
    svg("ui/howto_use.svg", 120, 120,
        f'<circle cx="60" cy="60" r="56" fill="{TEAL}" stroke="{DARK}" stroke-width="5"/>'
        f'<rect x="66" y="30" width="34" height="60" rx="6" fill="{LIGHT}" stroke="{DARK}" stroke-width="5"/>'
        f'<circle cx="83" cy="54" r="7" fill="{DARK}"/><path d="M 79 56 L 87 56 L 89 72 L 77 72 Z" fill="{DARK}"/>'
        f'<circle cx="26" cy="60" r="11" fill="{GOLD}" stroke="{DARK}" stroke-width="4"/>'
        f'<path d="M 37 60 L 60 60 M 52 60 L 52 69" stroke="{DARK}" stroke-width="6" stroke-linecap="round"/>')
    # joining two items: two halves and the whole
    svg("ui/howto_join.svg", 120, 120,
        f'<circle cx="60" cy="60" r="56" fill="{GOLD}" stroke="{DARK}" stroke-width="5"/>'
        f'<rect x="16" y="48" width="34" height="24" rx="8" fill="{RED}" stroke="{DARK}" stroke-width="4"/>'
        f'<rect x="62" y="55" width="42" height="10" rx="3" fill="{METAL}" stroke="{DARK}" stroke-width="3"/>'
        f'<path d="M 54 36 L 54 48 M 48 42 L 60 42" stroke="{DARK}" stroke-width="5" stroke-linecap="round"/>'
        f'<path d="M 40 88 L 60 80 L 80 88" fill="none" stroke="{DARK}" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>')
    # a used-up item in the bar, dimmed, with its mark (the art kit's spent_mark)
    tick = (f'<circle cx="50" cy="50" r="44" fill="{TEAL}" stroke="{DARK}" stroke-width="6"/>'
            f'<path d="M 28 52 L 44 67 L 73 35" fill="none" stroke="{LIGHT}" stroke-width="11" '
            f'stroke-linecap="round" stroke-linejoin="round"/>')
    svg("ui/howto_spent.svg", 120, 120,
        f'<rect x="4" y="4" width="112" height="112" rx="16" fill="{DARK}" fill-opacity="0.85"/>'
        f'<rect x="16" y="16" width="88" height="88" rx="10" fill="{LIGHT}" fill-opacity="0.5" stroke="{GOLD}" '
        f'stroke-opacity="0.5" stroke-width="6"/>'
        f'<g opacity="0.5"><circle cx="44" cy="60" r="14" fill="none" stroke="{GOLD}" stroke-width="8"/>'
        f'<path d="M 58 60 L 92 60 M 80 60 L 80 74" stroke="{GOLD}" stroke-width="8" stroke-linecap="round"/></g>'
        f'<g transform="translate(62 62) scale(0.52)">{tick}</g>')
    svg("ui/howto_door.svg", 120, 120,
        f'<circle cx="60" cy="60" r="56" fill="{RED}" stroke="{DARK}" stroke-width="5"/>'
        f'<rect x="36" y="22" width="48" height="78" rx="4" fill="{WOOD2}" stroke="{DARK}" stroke-width="5"/>'
        f'<path d="M 36 22 L 64 30 L 64 92 L 36 100 Z" fill="{WOOD1}" stroke="{DARK}" stroke-width="5" stroke-linejoin="round"/>'
        f'<circle cx="58" cy="62" r="4" fill="{GOLD}"/>')

    # --- title -------------------------------------------------------------------------
    stripes = "".join(f'<rect x="{x}" y="0" width="40" height="700" fill="#e2d2bb"/>' for x in range(0, 1920, 120))
    door = (
        f'<rect x="150" y="300" width="340" height="660" fill="{WOOD1}"/>'      # frame
        f'<rect x="180" y="330" width="280" height="630" fill="#ffe6a6"/>'       # lit room beyond
        f'<polygon points="180,330 330,360 330,980 180,960" fill="#fff4d2"/>'
        f'<polygon points="180,960 330,980 560,1080 120,1080" fill="#ffe6a6" fill-opacity="0.45"/>'  # light on the floor
        f'<polygon points="330,360 460,330 460,960 330,980" fill="{WOOD2}"/>'  # ajar leaf
        f'<polygon points="350,400 440,378 440,600 350,612" fill="{WOOD1}"/>'
        f'<polygon points="350,660 440,650 440,900 350,918" fill="{WOOD1}"/>'
        f'<circle cx="352" cy="650" r="11" fill="{GOLD}"/>'
    )
    key_hanging = (
        f'<rect x="1640" y="250" width="170" height="34" rx="8" fill="{WOOD1}"/>'
        f'<circle cx="1680" cy="288" r="7" fill="{DARK}"/><circle cx="1770" cy="288" r="7" fill="{DARK}"/>'
        f'<g transform="translate(1770,300) rotate(78) translate(-62,-60)">'
        f'<circle cx="62" cy="60" r="46" fill="{GOLD}" stroke="{DARK}" stroke-width="6"/>'
        f'<circle cx="62" cy="60" r="18" fill="{WALL1}" stroke="{DARK}" stroke-width="5"/>'
        f'<rect x="104" y="48" width="180" height="24" rx="6" fill="{GOLD}" stroke="{DARK}" stroke-width="6"/>'
        f'<rect x="220" y="66" width="20" height="36" rx="3" fill="{GOLD}" stroke="{DARK}" stroke-width="6"/>'
        f'<rect x="252" y="66" width="20" height="26" rx="3" fill="{GOLD}" stroke="{DARK}" stroke-width="6"/></g>'
    )
    plant = (
        f'<path d="M 1690 860 Q 1600 700 1650 620 Q 1690 720 1700 860 Z" fill="#5f9e6e"/>'
        f'<path d="M 1710 860 Q 1760 690 1850 660 Q 1790 760 1720 860 Z" fill="#4e8a5d"/>'
        f'<path d="M 1700 860 Q 1700 650 1740 580 Q 1750 700 1715 860 Z" fill="#6fb07d"/>'
        f'<polygon points="1630,850 1790,850 1770,960 1650,960" fill="{RED}"/>'
        f'<rect x="1620" y="840" width="180" height="26" rx="6" fill="#b8403c"/>'
    )
    svg("title/background.svg", 1920, 1080,
        f'<rect width="1920" height="1080" fill="{WALL1}"/>{stripes}'
        f'<rect x="0" y="700" width="1920" height="260" fill="{WALL2}"/>'
        f'<rect x="0" y="690" width="1920" height="22" fill="{WOOD2}"/>'
        f'<rect x="0" y="940" width="1920" height="20" fill="{WOOD1}"/>'
        f'<rect x="0" y="960" width="1920" height="120" fill="{FLOOR}"/>'
        f'<rect x="0" y="1010" width="1920" height="6" fill="#8d6a4b"/>'
        + door + key_hanging + plant)

    svg("title/ribbon.svg", 1300, 260,
        f'<polygon points="0,70 120,70 90,140 120,210 0,210 40,140" fill="#7a2f2d"/>'
        f'<polygon points="1300,70 1180,70 1210,140 1180,210 1300,210 1260,140" fill="#7a2f2d"/>'
        f'<polygon points="100,40 170,70 170,210 100,180" fill="#5a2221"/>'
        f'<polygon points="1200,40 1130,70 1130,210 1200,180" fill="#5a2221"/>'
        f'<rect x="100" y="20" width="1100" height="170" rx="14" fill="{RED}" stroke="{DARK}" stroke-width="6"/>'
        f'<rect x="116" y="36" width="1068" height="138" rx="8" fill="none" stroke="{GOLD}" stroke-width="4"/>')

    # --- room select -------------------------------------------------------------------
    svg("roomselect/background.svg", 1920, 1080,
        f'<rect width="1920" height="1080" fill="{WALL2}"/>'
        + "".join(f'<rect x="{x}" y="0" width="60" height="900" fill="#cfb898"/>' for x in range(0, 1920, 160)) +
        f'<rect x="0" y="880" width="1920" height="30" fill="{WOOD1}"/>'
        f'<rect x="0" y="910" width="1920" height="170" fill="{FLOOR}"/>'
        f'<rect x="0" y="960" width="1920" height="6" fill="#8d6a4b"/>'
        f'<rect x="0" y="262" width="1920" height="14" fill="{WOOD2}"/>')

    def card(inner, number_disc=True):
        s = (f'<rect x="10" y="16" width="400" height="280" rx="14" fill="{DARK}" fill-opacity="0.35"/>'
             f'<rect x="4" y="4" width="404" height="284" rx="14" fill="{WOOD1}" stroke="{DARK}" stroke-width="6"/>'
             f'<rect x="24" y="24" width="364" height="244" rx="6" fill="{WALL1}"/>'
             + inner +
             f'<rect x="24" y="24" width="364" height="244" rx="6" fill="none" stroke="{DARK}" stroke-width="4"/>')
        if number_disc:
            s += f'<circle cx="44" cy="44" r="32" fill="{GOLD}" stroke="{DARK}" stroke-width="5"/>'
        return s

    # each room's card shows the inside of the room, drawn by the room's own art file
    for room in rooms.PLAY:
        inner = importlib.import_module("rooms.room%d_art" % room).card()
        svg(f"roomselect/room{room}.svg", 412, 300, card(inner))

    def stripes_inside():
        out = ""
        for x in range(80, 560, 60):
            t0 = max(0.0, (x - 388) / 120); t1 = min(1.0, (x - 24) / 120)
            if t0 >= t1: continue
            out += (f'<line x1="{x - 120*t0:.1f}" y1="{24 + 244*t0:.1f}" x2="{x - 120*t1:.1f}" y2="{24 + 244*t1:.1f}" '
                    f'stroke="#544550" stroke-width="18"/>')
        return out

    svg("roomselect/lock.svg", 412, 300,
        f'<rect x="10" y="16" width="400" height="280" rx="14" fill="{DARK}" fill-opacity="0.35"/>'
        f'<rect x="4" y="4" width="404" height="284" rx="14" fill="#5b4a52" stroke="{DARK}" stroke-width="6"/>'
        f'<rect x="24" y="24" width="364" height="244" rx="6" fill="#4a3c44"/>'
        + stripes_inside() +
        f'<rect x="24" y="24" width="364" height="244" rx="6" fill="none" stroke="{DARK}" stroke-width="4"/>'
        f'<path d="M 174 142 L 174 112 A 32 32 0 0 1 238 112 L 238 142" fill="none" stroke="{METAL}" stroke-width="16"/>'
        f'<rect x="150" y="136" width="112" height="92" rx="14" fill="{GOLD}" stroke="{DARK}" stroke-width="6"/>'
        f'<circle cx="206" cy="172" r="12" fill="{DARK}"/><rect x="200" y="176" width="12" height="30" rx="4" fill="{DARK}"/>'
        f'<circle cx="44" cy="44" r="32" fill="{METAL}" stroke="{DARK}" stroke-width="5"/>')

    # a rosette with a check mark: the room in this slot has been cleared
    pts = []
    for i in range(32):
        r = 52 if i % 2 == 0 else 45
        a = math.pi * 2 * i / 32
        pts.append(f"{60 + r*math.cos(a):.1f},{58 + r*math.sin(a):.1f}")
    svg("roomselect/cleared.svg", 120, 150,
        f'<polygon points="34,90 22,146 44,132 58,148 62,96" fill="{RED}" stroke="{DARK}" stroke-width="5" stroke-linejoin="round"/>'
        f'<polygon points="86,90 98,146 76,132 62,148 58,96" fill="#b8403c" stroke="{DARK}" stroke-width="5" stroke-linejoin="round"/>'
        f'<polygon points="{" ".join(pts)}" fill="{GOLD}" stroke="{DARK}" stroke-width="5" stroke-linejoin="round"/>'
        f'<circle cx="60" cy="58" r="34" fill="#f4cf72" stroke="{DARK}" stroke-width="4"/>'
        f'<path d="M 42 58 L 55 71 L 79 45" fill="none" stroke="{DARK}" stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>')
