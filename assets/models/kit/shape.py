"""A shape is a set of painted meshes. Shapes never change: every operation gives a new one."""

import math
from collections import namedtuple

from kit import space
from kit.space import add, cross, dot, sub, unit

Piece = namedtuple("Piece", "mesh matrix paint glow")


class Mesh:
    """Triangles with normals that are shared wherever two faces meet at less than `crease` degrees."""

    def __init__(self, points, faces, crease):
        triangles = [(face[0], face[i], face[i + 1]) for face in faces for i in range(1, len(face) - 1)]
        facets, around = [], {}
        for triangle in triangles:
            corners = [tuple(round(value, 5) for value in points[index]) for index in triangle]
            area = cross(sub(corners[1], corners[0]), sub(corners[2], corners[0]))
            if dot(area, area) > 1e-14:
                normal = unit(area)
                facets.append((corners, normal))
                for i, corner in enumerate(corners):
                    spread = dot(unit(sub(corners[i - 1], corner)), unit(sub(corners[i - 2], corner)))
                    around.setdefault(corner, []).append((normal, math.acos(max(-1, min(1, spread)))))

        limit = space.cos(crease) - 0.015
        numbers, self.indices = {}, []
        for corners, normal in facets:
            for corner in corners:
                total = (0, 0, 0)
                for other, angle in around[corner] if crease else ((normal, 1),):
                    if dot(normal, other) >= limit:
                        total = add(total, space.times(other, angle))
                key = (corner, tuple(round(value, 3) for value in unit(total)))
                self.indices.append(numbers.setdefault(key, len(numbers)))

        foot, top = min(corner[1] for corner in around), max(corner[1] for corner in around)
        # Each vertex carries its share of the height, for paints that fade.
        self.vertices = [(corner, normal, (corner[1] - foot) / (top - foot or 1)) for corner, normal in numbers]


class Shape:
    def __init__(self, pieces=()):
        self.pieces = tuple(pieces)

    @staticmethod
    def of(mesh, paint):
        return Shape([Piece(mesh, space.IDENTITY, paint, 0)])

    def __add__(self, other):
        return Shape(self.pieces + other.pieces)

    def mapped(self, matrix):
        return Shape(Piece(mesh, space.compose(matrix, own), paint, glow) for mesh, own, paint, glow in self.pieces)

    def at(self, x=0, y=0, z=0):
        return self.mapped(space.translation(x, y, z))

    def turn(self, x=0, y=0, z=0):
        return self.mapped(space.rotation(x, y, z))

    def scale(self, x, y=None, z=None):
        return self.mapped(space.scaling(x, x, x) if y is None else space.scaling(x, y, z))

    def flipped(self):
        return self.scale(-1, 1, 1)

    def pair(self):
        """This shape and its mirror image on the other side."""
        return self + self.flipped()

    def both_faces(self):
        """This shape and its mirror image behind."""
        return self + self.scale(1, 1, -1)

    def around(self, count, start=0):
        """Copies spread about the vertical axis."""
        return group(self.turn(y=start + 360 * i / count) for i in range(count))

    def fan(self, *angles):
        """Copies turned about the forward axis."""
        return group(self.turn(z=angle) for angle in angles)

    def painted(self, paint):
        return Shape(piece._replace(paint=paint, glow=0) for piece in self.pieces)

    def glowing(self, amount=1.0):
        return Shape(piece._replace(glow=amount) for piece in self.pieces)

    def on(self, radii, yaw=0, pitch=0, lift=0):
        """Lays a shape that faces forward on a ball of `radii`, `yaw` to the right of its front and `pitch` above."""
        radii = space.triple(radii)
        ray = space.rotation(-pitch, yaw, 0)[2]
        normal = unit(tuple(part / radius for part, radius in zip(ray, radii)))
        side = unit(cross((0, 1, 0), normal))
        spot = add(tuple(part * radius for part, radius in zip(ray, radii)), space.times(normal, lift))
        return self.mapped((side, cross(normal, side), normal, spot))


NOTHING = Shape()


def group(shapes):
    return Shape(piece for shape in shapes for piece in shape.pieces)
