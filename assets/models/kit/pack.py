"""Writes figures in the form that src/view/model/ModelPack.cpp reads."""

import struct
from functools import lru_cache

from kit.motion import REST
from kit.paint import channels
from kit.space import cross, dot, quaternion, times

# Ends the name of a figure's coarser twin.
FAR = "@far"
# A multiple of 6, so that the key times 1/3, 1/2 and 2/3 fall on samples.
CLIP_STEPS = 24
VERTEX = struct.Struct("<6f4B")


def _count(items):
    return struct.pack("<H", len(items))


def _list(records):
    records = list(records)
    return _count(records) + b"".join(records)


def _text(text):
    return _count(text) + text.encode("ascii")


def _floats(*values):
    return struct.pack(f"<{len(values)}f", *values)


@lru_cache(None)
def _colours(mesh, paint):
    foot, top = map(channels, paint if isinstance(paint, tuple) else (paint, paint))
    return [tuple(round(a + (b - a) * height) for a, b in zip(foot, top)) for _, _, height in mesh.vertices]


def _flatten(shape):
    vertices, indices = [], []
    for mesh, (right, up, front, (ox, oy, oz)), paint, glow in shape.pieces:
        mirrored = dot(cross(right, up), front) < 0
        indices += [len(vertices) + index for index in (reversed(mesh.indices) if mirrored else mesh.indices)]
        (a, b, c), (d, e, f), (g, h, i) = right, up, front
        # Normals follow the cofactors, which keeps them upright on a stretched shape.
        (na, nb, nc), (nd, ne, nf), (ng, nh, ni) = (times(cross(u, v), -1 if mirrored else 1)
                                                    for u, v in ((up, front), (front, right), (right, up)))
        shine = round(glow * 255)
        for ((x, y, z), (u, v, w), _), colour in zip(mesh.vertices, _colours(mesh, paint)):
            nx, ny, nz = na * u + nd * v + ng * w, nb * u + ne * v + nh * w, nc * u + nf * v + ni * w
            length = (nx * nx + ny * ny + nz * nz) ** 0.5
            vertices.append((a * x + d * y + g * z + ox, b * x + e * y + h * z + oy, c * x + f * y + i * z + oz,
                             nx / length, ny / length, nz / length, *colour, shine))
    return vertices, indices


@lru_cache(None)
def _samples(clip):
    return [clip(step / CLIP_STEPS) for step in range(CLIP_STEPS + 1)]


@lru_cache(None)
def _track(clip, bone):
    keys = [bends.get(bone, REST) for bends in _samples(clip)]
    moves = any(key != REST for key in keys)
    return _list(_floats(*key[3:6], *quaternion(*key[:3]), *key[6:]) for key in keys if moves)


def _model(name, figure, moves=True):
    names, bones, every_vertex = list(figure.bones), [], []
    for bone_name, (parent, pivot, shape) in figure.bones.items():
        vertices, indices = _flatten(shape)
        every_vertex += vertices
        bones.append(_text(bone_name) + struct.pack("<h", names.index(parent) if parent else -1) + _floats(*pivot) +
                     _list(VERTEX.pack(*vertex) for vertex in vertices) +
                     _count(indices) + struct.pack(f"<{len(indices)}H", *indices))
    axes = [[vertex[axis] for vertex in every_vertex] or [0] for axis in range(3)]
    sockets = (_text(socket) + struct.pack("<H", names.index(bone)) + _floats(*sum(matrix, ()))
               for socket, (bone, matrix) in figure.sockets.items())
    clips = (_text(clip_name) + b"".join(_track(clip, bone) for bone in names)
             for clip_name, clip in figure.clips.items() if moves)
    return _text(name) + _floats(*map(min, axes), *map(max, axes)) + _list(bones) + _list(sockets) + _list(clips)


def pack(figures, far=None):
    """`far` holds coarser figures of the same bones, seen from afar; they move as their near figures do."""
    far = far or {}
    return b"TLM1" + _list([_model(name, figure) for name, figure in figures.items()] +
                           [_model(name + FAR, figure, moves=False) for name, figure in far.items()])
