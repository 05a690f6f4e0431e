"""Collects the models of the game and the pictures to take of them."""

from collections import namedtuple

from kit.figure import Figure

# `frame` is (x, y, half size) in the turned model's space, or None to fit the model.
View = namedtuple("View", "yaw pitch roll frame", defaults=(0, 0, 0, None))
PORTRAIT = View(yaw=24, pitch=14)


def _figure(thing):
    return thing if isinstance(thing, Figure) else Figure(thing)


class Catalogue:
    def __init__(self):
        self.models = {}
        self.props = {}
        self._shots = []

    def model(self, name, thing):
        if name in self.models:
            raise ValueError(f"two models are named {name}")
        self.models[name] = _figure(thing)

    def sprite(self, sheet, name, subject, view=PORTRAIT):
        """Ships a picture, and shows it on a contact sheet."""
        self._shoot(("sprite", sheet), name, subject, view)

    def exhibit(self, sheet, name, view=PORTRAIT, subject=None):
        """Only shows a picture on a contact sheet; without a subject, of the model of that name."""
        self._shoot((sheet,), name, subject or name, view)

    def _shoot(self, albums, name, subject, view):
        """The subject is the name of a model, or a shape or figure that is only there to be pictured."""
        if not isinstance(subject, str):
            self.props[name] = _figure(subject)
            subject = name
        for album in albums:
            fields = (album, name, subject, view.yaw, view.pitch, view.roll, *(view.frame or (0, 0, 0)))
            self._shots.append(" ".join(map(str, fields)) + "\n")

    def shot_list(self):
        return "".join(self._shots)
