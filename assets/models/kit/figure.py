"""A figure is shapes on rigid bones, with sockets and clips. All coordinates are those of the figure at rest."""

from collections import namedtuple

from kit import space
from kit.shape import NOTHING, group

Bone = namedtuple("Bone", "parent pivot shape")
ROOT = "Root"


class Figure:
    def __init__(self, shape=NOTHING, clips=None):
        self.bones = {ROOT: Bone(None, (0, 0, 0), shape)}
        self.sockets = {}
        self.clips = clips or {}

    def bone(self, name, pivot, shape=NOTHING, parent=ROOT):
        self.bones[name] = Bone(parent, pivot, shape)
        return self

    def joint(self, name, pivot, shape, parent=ROOT):
        """A bone whose shape is modelled around its pivot."""
        return self.bone(name, pivot, shape.at(*pivot), parent)

    def limbs(self, name, pivot, shape, parent=ROOT, held=NOTHING, off_hand=NOTHING):
        """The joints <name>R and <name>L from the right one. `held` and `off_hand` go to one side only."""
        x, y, z = pivot
        self.joint(name + "R", pivot, shape + held, parent)
        return self.joint(name + "L", (-x, y, z), (shape + off_hand).flipped(), parent)

    def socket(self, name, bone, position, turn=(0, 0, 0)):
        self.sockets[name] = (bone, space.compose(space.translation(*position), space.rotation(*turn)))
        return self

    def scaled(self, factor):
        """Resizes bones and shapes; the offsets of clips keep their size."""
        self.bones = {name: Bone(parent, space.times(pivot, factor), shape.scale(factor))
                      for name, (parent, pivot, shape) in self.bones.items()}
        return self

    def carrying(self, shapes):
        """A copy with a shape fixed in each named socket."""
        copy = Figure(clips=self.clips)
        copy.bones = dict(self.bones)
        for socket, shape in shapes.items():
            name, matrix = self.sockets[socket]
            copy.bones[name] = copy.bones[name]._replace(shape=copy.bones[name].shape + shape.mapped(matrix))
        return copy

    def shape(self):
        return group(bone.shape for bone in self.bones.values())
