"""A ground is a painted floor with props on it. The camera looks along +z; the fight stays within 12 of the origin."""

import math
import random
from collections import defaultdict, namedtuple

from flats import between, blob, contour, filled, flat, rectangle, stroke, tile
from kit import space
from kit.figure import ROOT, Figure
from kit.paint import dark, light, mix
from kit.shape import group

# `radius` is the room it takes, `effects` are (name, height, scale), and `turns` says whether it may face any way.
Prop = namedtuple("Prop", "shape radius effects turns shadow", defaults=((), True, True))
# What the widest camera can see from the edge of the arena.
BOUNDS = (-48, 48, -40, 104)
ARENA = 14.5
# Beyond this the props are small on the screen and many are in view at once, so they stand thinner.
DISTANCE = 44
CELL = 4
# The view leaves out whole chunks that it does not see.
CHUNK = 16
# Layers of paint lie this far apart, with the topmost at height 0.
LAYER_STEP = 0.015
BASE, EDGE, FIELD, PATTERN, MARK, SHORE, WATER, TOP = range(8)


class Fixtures(list):
    """The sockets of a ground, which unlike a figure's may share a name."""

    def items(self):
        return self


def arena_distance(x, z):
    return (x ** 4 + z ** 4) ** 0.25


def inside(x, z):
    return arena_distance(x, z) < ARENA - 1


def outside(x, z):
    return arena_distance(x, z) > ARENA + 1.5


def anywhere(_x, _z):
    return True


class Ground:
    def __init__(self, seed, paint, bounds=BOUNDS, glow=0):
        self.random = random.Random(seed)
        self.bounds = bounds
        self.paint = paint
        # What the picture of a world is made from.
        self.field_paint, self.tall, self.low, self.litter = paint, [], [], []
        self._chunks = defaultdict(list)
        self._props, self._effects, self._taken = [], [], []
        self._glow, self._covered = glow, lambda x, z: False

    def lay(self, shape, layer=TOP, x=0, z=0, near=None):
        """Paints a shape on the floor. One that is already in place says which point it is `near`."""
        u, v = near or (x, z)
        self._chunks[layer == BASE, u // CHUNK, v // CHUNK].append((layer, shape.at(x, (layer - TOP) * LAYER_STEP, z)))

    def effect(self, name, x=0, z=0, y=0, scale=1):
        self._effects.append(("Ambient_" + name, _placed(x, y, z, 0, scale)))

    def put(self, prop, x, z, turn=0, scale=1):
        self._props.append((prop, _placed(x, 0, z, turn, scale)))
        self._taken.append((x, z, prop.radius * scale))
        if prop.shadow:
            reach = prop.radius * scale
            self.effect("Shadow", x + reach * 0.2, z + reach * 0.05, scale=reach * 1.2)
        for name, height, size in prop.effects:
            self.effect(name, x, z, height * scale, size * scale)

    def pair(self, prop, x, z, turn=0, scale=1):
        self.put(prop, x, z, turn, scale)
        self.put(prop, -x, z, -turn, scale)

    def reserve(self, x, z, radius):
        self._taken.append((x, z, radius))

    def spots(self, spacing, where):
        """Points about `spacing` apart."""
        left, right, near, far = self.bounds
        for column in range(int((right - left) / spacing)):
            for row in range(int((far - near) / spacing)):
                x, z = left + (column + self.random.random()) * spacing, near + (row + self.random.random()) * spacing
                if where(x, z):
                    yield x, z

    def is_free(self, x, z, radius):
        return all(math.hypot(x - u, z - v) > (radius + taken) * 0.85 for u, v, taken in self._taken)

    def scatter(self, props, spacing, where=outside):
        for x, z in self.spots(spacing, where):
            prop, scale = self.random.choice(props), self.random.uniform(0.8, 1.2)
            if self.is_free(x, z, prop.radius * scale):
                self.put(prop, x, z, self.random.uniform(-180, 180) if prop.turns else self.random.uniform(-25, 25),
                         scale)

    def surround(self, tall, low, spacing=5.5, where=outside):
        """Tall props keep back from the near side, where they would hide the fight."""
        self.tall, self.low = tall, low
        self.scatter(tall, spacing, lambda x, z: where(x, z) and arena_distance(x, z) > ARENA
                     + (9 if z < -ARENA else 3.5)
                     and self.random.random() < (0.45 if z > DISTANCE else 1))
        self.scatter(low, spacing * 0.9, lambda x, z: where(x, z) and arena_distance(x, z) < 32)

    def border(self, props, count, radius=ARENA + 0.8, square=4, gaps=0):
        """Stands props in turn along the edge of the arena, each facing across it."""
        outline = contour(radius, 360, square)
        lengths = [0]
        for a, b in zip(outline, outline[1:] + outline[:1]):
            lengths.append(lengths[-1] + math.dist(a, b))
        for index in range(count):
            at = next(i for i, length in enumerate(lengths) if length >= lengths[-1] * (index + 0.5) / count)
            (x, z), (u, v) = outline[at % 360], outline[(at + 1) % 360]
            prop = props[index % len(props)]
            if self.random.random() >= gaps:
                self.put(prop, x, z, math.degrees(math.atan2(z - v, u - x)) if prop.turns else 0)

    def strew(self, shapes, spacing, where=anywhere, reach=32):
        """Small things that a fighter may walk through."""
        self.litter += shapes
        for x, z in self.spots(spacing, lambda x, z: where(x, z) and abs(x) < 28 and z < reach):
            if self.is_free(x, z, 0.3):
                shape = self.random.choice(shapes).turn(y=self.random.uniform(-40, 40))
                self.lay(shape.scale(self.random.uniform(0.75, 1.25)), TOP, x, z)

    def clearing(self, paint, edge, square=4, wobble=0.45, radius=ARENA):
        self.field_paint = paint
        self._covered = lambda x, z: (abs(x) ** square + abs(z) ** square) ** (1 / square) < radius - 2.1 * wobble
        inner = contour(radius, 64, square, wobble)
        self.lay(flat(edge, *between(inner, contour(radius + 0.7, 64, square, wobble * 1.2, 12))), EDGE)
        self.lay(filled(paint, inner, 4), FIELD)

    def patches(self, colour, spacing, size, where=inside, layer=PATTERN):
        for x, z in self.spots(spacing, where):
            width = size * self.random.uniform(0.5, 1.2)
            self.lay(blob(colour, self.random.randrange(5)).scale(width, 1, width * 0.8), layer, x, z)

    def chequer(self, colour, size, where=inside, cut=0.3):
        count = int(40 / size)
        for column in range(-count, count):
            for row in range(-count, count):
                x, z = (column + 0.5) * size, (row + 0.5) * size
                if (column + row) % 2 and where(x, z):
                    self.lay(flat(colour, tile(x, z, size, size, cut)), PATTERN, near=(x, z))

    def paving(self, colour, size, where=inside, missing=0, variety=0.07):
        """Rows of slabs, each with a dark edge on its near side."""
        left, right, near, far = self.bounds
        for row in range(int(near / size), int(far / size)):
            for column in range(int(left / size), int(right / size)):
                x, z = (column + row % 2 / 2) * size * 1.25, (row + 0.5) * size
                if where(x, z) and self.random.random() >= missing:
                    tone = self.random.choice((light, dark))(colour, self.random.uniform(0, variety))
                    width, depth, cut = size * 1.25 - 0.2, size - 0.3, self.random.uniform(0.15, 0.45)
                    self.lay(flat(tone, tile(x, z + 0.07, width, depth, cut)), MARK, near=(x, z))
                    self.lay(flat(dark(tone, 0.22), rectangle(x, z - depth / 2, width - cut, 0.22)), PATTERN,
                             near=(x, z))

    def ripples(self, colour, spacing, where=inside, layer=MARK):
        for x, z in self.spots(spacing, where):
            length, phase = self.random.uniform(0.3, 0.7), self.random.uniform(0, 6)
            self.lay(stroke(colour, [(i * length, 0.25 * math.sin(i * 0.9 + phase)) for i in range(-3, 4)], 0.22),
                     layer, x, z)

    def cracks(self, colour, spacing, where=inside, width=0.25, glow=0):
        for x, z in self.spots(spacing, where):
            points = [(i * 0.9, self.random.uniform(-0.45, 0.45)) for i in range(-2, 3)]
            fork = [points[2], (0.4, 0.9), (0.2, 1.8)]
            crack = stroke(colour, points, width) + stroke(colour, fork, width * 0.7)
            self.lay(crack.turn(y=self.random.uniform(0, 360)).glowing(glow), SHORE, x, z)

    def pool(self, x, z, size, colour, shore, glow=0):
        phase = self.random.randrange(5)
        for paint, layer, share, shine in ((shore, SHORE, size + 0.45, glow / 2), (colour, WATER, size, glow),
                                           (mix(colour, 0xFFFFB0, 0.25), TOP, size * 0.55, glow)):
            self.lay(blob(paint, phase, 28).scale(share, 1, share * 0.8).glowing(shine), layer, x, z)
        self.reserve(x, z, size)

    def _lay_base(self):
        """Leaves out what the clearing hides."""
        left, right, near, far = self.bounds
        for x in range(left, right, CHUNK):
            for z in range(near, far, CHUNK):
                cells = (rectangle(u + CELL / 2, v + CELL / 2, CELL, CELL)
                         for u in range(x, x + CHUNK, CELL) for v in range(z, min(z + CHUNK, far), CELL))
                seen = (cell for cell in cells if not all(self._covered(*corner) for corner in cell))
                self.lay(flat(self.paint, *seen).glowing(self._glow), BASE, near=(x, z))

    def figure(self, prop_names):
        """Its sockets are named after what stands on them; `prop_names` gains the props that are new."""
        self._lay_base()
        figure = Figure()
        for key, layers in sorted(self._chunks.items()):
            figure.bone(str(key), (0, 0, 0), group(shape for _, shape in sorted(layers, key=lambda entry: -entry[0])))
        props = [(prop_names.setdefault(prop, f"Prop_{len(prop_names)}"), matrix) for prop, matrix in self._props]
        figure.sockets = Fixtures((name, (ROOT, matrix)) for name, matrix in props + self._effects)
        return figure


def _placed(x, y, z, turn, scale):
    return space.compose(space.translation(x, y, z),
                         space.compose(space.rotation(0, turn, 0), space.scaling(scale, scale, scale)))
