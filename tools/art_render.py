"""Turns one manifest picture entry into its placeholder picture.

The entry's kind picks the painter (backgrounds, the girls, eye whites, hit shapes); for the
other kinds its shape= names the motif, the thing the picture shows (MOTIFS). Items of a
numbered family take their look and colour from their number, so the five of a family
differ at a glance.
"""

from PIL import ImageDraw

import art_people as people
import art_scenes as scenes
import art_things as things
from art_kit import Pic, dark, font, light, rgb, star_points

FAMILY_COLOURS = {
    "splash": "#2c3e7a", "title": "#e8589a", "select": "#8e5bd6", "shell": "#9a6fd0",
    "makeover": "#2aa198", "makeup": "#d9487c", "hairspa": "#3aaee0", "backspa": "#e8884a",
    "salon": "#9b59b6", "dressup": "#d4a017", "particle": "#ffffff",
}

W = things  # short name for the table below


# shape= name -> painter(pic, entry, colour, number), pictures in their own pixels
MOTIFS = {
    # buttons and icons
    "play": W.play_button, "logo": W.logo, "gear": W.gear, "menu": W.menu_icon,
    "speaker-on": W.speaker_on, "speaker-off": W.speaker_off, "back": W.back_button,
    "cancel": W.cancel_button, "category": W.category_button,
    "makeover-icon": W.activity_icon("makeover"), "makeup-icon": W.activity_icon("makeup"),
    "hairspa-icon": W.activity_icon("hairspa"), "backspa-icon": W.activity_icon("backspa"),
    "salon-icon": W.activity_icon("salon"), "dressup-icon": W.activity_icon("dressup"),
    "shelf": W.shelf, "panel": W.side_panel,
    # face makeover
    "towel-wrap": lambda pic, e, c, n: people.draw_makeover_towel(pic),
    "stray-hair": W.stray_hair, "pimple": W.pimple, "lemon": W.lemon, "water-drop": W.water_drop,
    "shadow": W.shadow, "aim-mark": W.aim_mark, "pump-bottle": W.pump_bottle, "heart-sponge": W.heart_sponge, "shower": W.shower,
    "extractor": W.extractor, "dropper-bottle": W.dropper_bottle, "brush": W.brush, "tweezers": W.tweezers,
    "tweezers-pinched": W.tweezers_pinched, "tube": W.tube, "towel": W.towel_folded, "steamer": W.steamer,
    "plate": W.plate, "perfume": W.perfume,
    # makeup tools
    "comb": W.comb, "lens-case": W.lens_case, "mascara": W.mascara, "mascara-wand": W.mascara_wand,
    "lipstick": W.lipstick_tool, "palette": W.palette, "blush-brush": W.blush_brush, "compact": W.compact,
    "earrings": W.earrings_tool, "necklace-tool": W.necklace_tool, "hanger-dress": W.dress_on_hanger,
    "crown-tool": W.crown_tool,
    # hair spa
    "water": W.water, "bubble": W.bubble, "shampoo": W.shampoo, "sponge": W.sponge, "ice-pack": W.ice_pack,
    "hot-bowl": lambda pic, e, c, n: things.bowl(pic, e, c, n, hot=True), "spray": W.spray_can,
    "hairpin": W.hairpin,
    # back spa
    "blanket": W.blanket, "ice-target": W.ice_target,
    "ice-cube": W.ice_cube, "flowers": W.flowers, "oil-bottle": W.oil_bottle, "soap": W.soap_bar,
    "jar": W.jar,
    "body-brush": W.body_brush,
    "flower-bowl": lambda pic, e, c, n: things.bowl(pic, e, c, n, flower=True),
    "bowl": lambda pic, e, c, n: things.bowl(pic, e, c, n), "flower": W.flower,
    # hair salon
    "root-dot": W.root_dot, "strand-straight": W.strand("straight"), "strand-curly": W.strand("curly"),
    "strand-blown": W.strand("blown"), "clip-straight": W.clipping("straight"),
    "clip-curly": W.clipping("curly"),
    "dryer": W.dryer, "curling-iron": W.curling_iron, "flat-iron": W.flat_iron, "scissors": W.scissors,
    "razor": W.razor, "dye-bottles": W.dye_bottles, "dye-body": W.dye_body, "dye-cap": W.dye_cap,
    "dye-liquid": W.dye_liquid,
    # particle pictures: soft and round
    "soft": W.particle_soft, "snow": W.particle_snow, "star": W.particle_star, "spark": W.particle_spark,
    "drop": W.particle_drop,
}

# Layers drawn on the girl of the scene where the game places them (they need at=).
WORN = ["hair", "iris", "shadow-lid", "lashes", "lips", "blush", "earring", "necklace", "crown", "dress",
        "top", "bottom", "shoes", "wand", "wings"]
WORN_KIND = {"shadow-lid": "shadow"}
for _name in WORN:
    MOTIFS[_name] = W.worn_item(WORN_KIND.get(_name, _name))
    MOTIFS["thumb-" + _name] = W.thumb_of(WORN_KIND.get(_name, _name))

# Overlays and masks drawn over the girl's face, hair or back (at= places them).
PLACED = {
    "facepack-swirl": lambda pic, e, c, n: people.draw_face_mask(pic, light(c, 0.25), "swirl"),
    "facepack-dots": lambda pic, e, c, n: people.draw_face_mask(pic, light(c, 0.2), "dots"),
    "facepack-grain": lambda pic, e, c, n: people.draw_face_mask(pic, light(c, 0.2), "grain"),
    "dirt": lambda pic, e, c, n: people.draw_dirt(pic),
    "acne": lambda pic, e, c, n: people.draw_pimple_dots(pic),
    "spots": lambda pic, e, c, n: people.draw_face_dots(pic),
    "spa-hair": lambda pic, e, c, n: people.draw_hairspa_hair(pic, c, "normal"),
    "spa-hair-light": lambda pic, e, c, n: people.draw_hairspa_hair(pic, c, "light"),
    "spa-hair-pinned": lambda pic, e, c, n: people.draw_hairspa_pinned(pic, c),
    "spa-dirt": lambda pic, e, c, n: people.draw_hairspa_overlay(pic, "dirt", c),
    "spa-frizz": lambda pic, e, c, n: people.draw_hairspa_overlay(pic, "rough", c),
    "spa-ice": lambda pic, e, c, n: people.draw_hairspa_overlay(pic, "icy", c),
    "spa-cream": lambda pic, e, c, n: people.draw_hairspa_overlay(pic, "cream", c),
    "back-foam": lambda pic, e, c, n: people.draw_back_overlay(pic, "foam"),
    "back-cream": lambda pic, e, c, n: people.draw_back_overlay(pic, "cream"),
    "closed-eyes": lambda pic, e, c, n: people.draw_closed_eyes(pic),
}
NEEDS_AT = set(PLACED) | set(WORN)

GENERIC = {"rect", "round", "ellipse", "heart", "star-shape", "ring"}


def known_shape(name):
    return name in MOTIFS or name in PLACED or name in GENERIC


def item_number(name):
    import re
    found = re.findall(r"(\d+)", name[:-4])
    return int(found[-1]) if found else 0


def base_colour(entry):
    return rgb(entry.attrs.get("color", FAMILY_COLOURS.get(entry.family, "#888888")))


def generic(pic, entry, colour, shape):
    """Plain shapes for pictures that name no motif: decorations and new lines."""
    w, h = pic.w, pic.h
    edge = dark(colour, 0.35)
    if shape in ("ellipse", "ring"):
        pic.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, fill=colour, outline=edge, width=2)
        if shape == "ring":
            pic.erase(lambda p: p.ellipse(w / 2, h / 2, w * 0.3, h * 0.3))
    elif shape == "heart":
        pic.poly(things.heart_points(w / 2, h / 2, w * 0.95, h * 0.9), fill=colour)
    elif shape == "star-shape":
        pic.poly(star_points(w / 2, h / 2, min(w, h) * 0.48, min(w, h) * 0.2), fill=colour)
    else:
        pic.rect(2, 2, w - 2, h - 2, fill=colour, outline=edge, width=2, r=0 if shape == "rect" else min(w,
                h) / 5)
    label = entry.attrs.get("label", "")
    if label and min(w, h) >= 30:
        size = min(h * 0.3, 28)
        while size > 7 and pic.text_width(label, size) > w * 0.9:
            size -= 1
        if size > 7:
            pic.text(w / 2, h / 2, label, size, (255, 255, 255), stroke=edge, stroke_width=2)


def render(entry):
    """The picture for one manifest image entry, at its manifest size."""
    w, h = entry.width, entry.height
    role, shape = entry.role, entry.attrs.get("shape", "")
    colour = base_colour(entry)
    number = item_number(entry.name)
    if role == "hit":
        return Pic(w, h, ss=1).finish()  # invisible: only its size matters
    if role == "background":
        return scenes.draw_background(entry)
    pic = Pic(w, h)
    if role == "character":
        people.draw_character(pic, entry, number, entry.at)
    elif role == "eyeback":
        pic.place(entry.at)
        people.draw_eyeback(pic, entry.family)
    elif shape in PLACED:
        pic.place(entry.at, entry.scale)
        PLACED[shape](pic, entry, colour, number)
    elif shape in MOTIFS:
        if entry.attrs.get("pad") == "yes" and "held" not in entry.attrs.get("label", ""):
            things.pad(pic, colour)
        MOTIFS[shape](pic, entry, colour, number)
    else:
        generic(pic, entry, colour, shape or "round")
    return pic.finish()


def debug_labels(img, entry):
    """Writes the picture's name and size across it (the generator's --debug-labels)."""
    img = img.convert("RGBA")
    draw = ImageDraw.Draw(img)
    lines = [entry.name[:-4], f"{entry.width}x{entry.height}"]
    size = max(7, min(28, entry.height // 6, int(entry.width / max(1, len(lines[0])) * 1.6)))
    fnt = font(size)
    y = max(0, (entry.height - size * 2.6) / 2)
    for line in lines:
        box = draw.textbbox((0, 0), line, font=fnt)
        draw.text(((entry.width - (box[2] - box[0])) / 2, y), line, font=fnt, fill=(255, 255, 255, 255),
                  stroke_width=2 if size >= 12 else 1, stroke_fill=(0, 0, 0, 255))
        y += size * 1.3
    return img
