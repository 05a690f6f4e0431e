"""Monsters that could only be dreamt: jellies, spirits and things that came alive."""

from items.treasure import chest_base, chest_lid, coin, die
from kit.features import bat_wing, brow, eye, fierce_face, flame, glare, grin, horn, nightcap, sweet_face
from kit.figure import Figure
from kit.gaits import BRAWLER, FLYER, HOPPER, WADDLER
from kit.motion import bend, blow, layered, wave
from kit.paint import BLUE, GOLD, INK, NIGHT, STONE, TONGUE, WHITE, YELLOW, dark, light, shaded
from kit.shape import group
from kit.solids import ball, cone, crystal, dome, lathe, spot, tube

DROP = ((0.8, 0), (1.17, 0.22), (1.27, 0.6), (1.17, 1.0), (0.88, 1.42), (0.45, 1.76), (0.18, 2.02), (0, 2.35))
DROP_RADII = (1.27, 1.13, 1.27)


def slime(jelly):
    face = sweet_face(DROP_RADII, 0.27, dark(jelly, 0.2), 23, 22, grin(0.19))
    gloss = spot(WHITE, 0.2, 0.11).turn(z=-35).on(DROP_RADII, 42, 50, 0.01) + spot(WHITE, 0.07).on(DROP_RADII, 58, 37)
    body = lathe((dark(jelly, 0.12), light(jelly, 0.4)), DROP, 16).glowing(0.2) + (face + gloss.glowing()).at(y=0.6)
    return Figure(clips=HOPPER).bone("Body", (0, 0, 0), body)


def wisp(fire):
    radii, core = (0.85, 0.8, 0.85), light(fire, 0.7)
    body = ball((core, light(fire, 0.25)), radii, 12).glowing(0.8)
    body += (eye(0.2) + brow(0.3, 20, dark(fire, 0.6)).at(y=0.24)).on(radii, 25, 14, 0.02).pair()
    body += grin(0.17, fangs=True).on(radii, 0, -8, 0.03)
    blaze = (light(fire, 0.35), fire)
    tongues = tube(blaze, (0, 0, 0, 0.74), (0, 0.5, -0.15, 0.56), (0.14, 1.0, -0.25, 0.28), (-0.12, 1.6, -0.2, 0), n=8)
    tongues += tube(blaze, (0.45, -0.1, -0.1, 0.36), (0.78, 0.4, -0.15, 0.24), (0.7, 1.0, -0.2, 0), n=5).pair()
    figure = Figure(clips=FLYER).joint("Body", (0, 1.35, 0), body)
    figure.joint("Tail", (0, 1.65, -0.08), tongues.glowing(0.8), "Body")
    return figure.limbs("Arm", (0.8, 1.3, 0.1), flame(0.55, (core, fire), 5).at(0.35, -0.45, 0.15), "Body")


def ghost(sheet):
    radii = (0.92, 0.9, 0.92)
    body = lathe((dark(sheet, 0.12), sheet),
                 ((1.0, -0.95), (0.92, -0.4), (0.92, 0), (0.8, 0.45), (0.46, 0.78), (0, 0.9)), 12)
    body += cone(dark(sheet, 0.12), 0.34, 0.42, 5).turn(x=170).at(0, -0.92, 0.68).around(8)
    face = sweet_face(radii, 0.22, None, 24, 14, grin(0.2))
    face += spot(TONGUE, 0.1, 0.16).on(radii, 0, -14, 0.07)
    cap = nightcap(BLUE, light(BLUE, 0.7)).scale(0.68).turn(-16, 0, -10).at(0.08, 0.66, -0.16)
    figure = Figure(clips=FLYER).joint("Body", (0, 1.65, 0), body.glowing(0.3) + face + cap)
    arm = tube(sheet, (0, 0, 0, 0.26), (0.3, 0.05, 0.35, 0.2), (0.35, -0.2, 0.62, 0.04), n=5).glowing(0.3)
    return figure.limbs("Arm", (0.75, 1.4, 0.1), arm, "Body")


def flying_eye(skin):
    iris = spot(dark(skin, 0.4), 0.47, n=12) + spot(light(skin, 0.15), 0.4, n=12).at(z=0.03).glowing(0.6)
    iris += spot(INK, 0.14, 0.32).at(z=0.08) + spot(WHITE, 0.11, n=6).at(-0.17, 0.16, 0.12).glowing()
    body = ball(WHITE, 0.88, 12).glowing(0.3) + iris.at(z=0.82) + dome(shaded(skin), 0.98, 12, -5).turn(x=-52)
    body += dome(dark(skin, 0.15), 0.95, 12, 15).turn(x=-152) + horn(0.6).turn(z=25).at(0.4, 0.75).pair()
    tail = group(tube(dark(skin, 0.15), (x, 0, 0, 0.16), (x * 1.5, -0.4, -0.1, 0.12), (x * 1.1, -0.85, -0.4, 0), n=4)
                 for x in (-0.35, 0, 0.35))
    figure = Figure(clips=FLYER).joint("Body", (0, 1.9, 0), body.turn(x=-20)).joint("Tail", (0, 1.2, 0), tail, "Body")
    return figure.limbs("Wing", (0.8, 2.0, -0.2), bat_wing(1.2, skin, dark(skin, 0.5)).turn(x=-35), "Body")


_GAPE = {"Idle": lambda time: {"Lid": bend(7 * wave(time))}, "Move": lambda time: {"Lid": bend(16 * wave(time))},
         "Attack": blow({"Lid": bend(-30)}, {"Lid": bend(36)})}
_SNAPPER = {name: layered(clip, _GAPE[name]) for name, clip in HOPPER.items()}


def mimic(wood, metal):
    tooth = cone(WHITE, 0.15, 0.36, 4)
    teeth = group(tooth.at(x, 0, z) for x, z in ((0.2, 0.58), (0.58, 0.58), (0.84, 0.25))).pair()
    tongue = tube(TONGUE, (0, 0.95, 0, 0.3), (0, 1.12, 0.65, 0.3), (0, 0.85, 1.05, 0.27), (0, 0.5, 1.08, 0.1))
    base = chest_base(wood, metal, 0x5A1630) + teeth.at(y=0.95) + tongue + coin(8).scale(0.28).turn(-60).at(0.5, 1.05)
    eyes = glare(0.24, YELLOW).turn(x=-20).at(0.36, 0.4, 1.43).pair()
    lid = chest_lid(wood, metal, 0x5A1630) + teeth.scale(1, -1, 1).at(z=0.72) + eyes
    figure = Figure(clips=_SNAPPER).bone("Body", (0, 0, 0), base)
    return figure.joint("Lid", (0, 1, -0.72), lid.turn(x=-36), "Body")


def crystal_rock(gem):
    radii = (1.05, 0.85, 0.92)
    shards = ((0, -14, 0, 0.42, 1.6), (0.5, -8, -30, 0.3, 1.15), (-0.5, -8, 32, 0.32, 1.25), (0.2, -58, -15, 0.28, 1.2),
              (-0.3, -52, 25, 0.24, 1.0))
    back = group(crystal((gem, light(gem, 0.6)), r, h).turn(tilt, 0, lean).at(x, 0.4, -0.2).glowing(0.35)
                 for x, tilt, lean, r, h in shards)
    body = ball(shaded(STONE), radii, 9, flat=True) + fierce_face(radii, 0.21, light(gem, 0.5), pitch=16) + back
    figure = Figure(clips=BRAWLER).bone("Body", (0, 0.4, 0), body.at(y=1.1))
    figure.limbs("Arm", (0.95, 1.15, 0), ball(shaded(STONE), 0.4, 6, flat=True).at(0.3, -0.35, 0.2), "Body")
    return figure.limbs("Leg", (0.48, 0.4, 0), dome(dark(STONE), (0.36, 0.45, 0.45), 5, flat=True).at(0, -0.4, 0.1))


def living_die(ivory, pips):
    face = (spot(WHITE, 0.27).glowing(0.4) + eye(0.18).at(-0.03, -0.02, 0.04) + brow(0.5, 20, pips).at(0, 0.3, 0.05))
    body = die(ivory, pips, front=0).scale(0.85)
    body += (face.at(0.33, 0.14).pair() + grin(0.26, True).at(y=-0.36)).at(z=0.86)
    figure = Figure(clips=WADDLER).bone("Body", (0, 0.5, 0), body.turn(x=-12).at(y=1.4))
    arm = tube(NIGHT, (0, 0, 0, 0.08), (0.35, -0.3, 0.1, 0.08), n=4) + ball(WHITE, 0.21, 6).at(0.38, -0.36, 0.12)
    leg = tube(NIGHT, (0, 0.1, 0, 0.09), (0, -0.45, 0, 0.09), n=4) + dome(GOLD, (0.27, 0.3, 0.4), 6).at(0, -0.6, 0.1)
    return figure.limbs("Arm", (0.85, 1.35, 0), arm, "Body").limbs("Leg", (0.4, 0.6, 0), leg)
