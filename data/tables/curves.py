"""Helpers for the tables that are computed."""

import bisect


def through(anchors, x):
    """The value at x of a curve that grows by a steady factor between its {x: value} anchors."""
    xs = sorted(anchors)
    right = min(max(bisect.bisect_right(xs, x), 1), len(xs) - 1)
    x0, x1 = xs[right - 1], xs[right]
    return anchors[x0] * (anchors[x1] / anchors[x0]) ** ((x - x0) / (x1 - x0))


def tidy(value, digits=3):
    """A whole number of at least 1 with few significant digits, as a designer would write it."""
    whole = max(1, round(value))
    return round(whole, min(0, digits - len(str(whole))))
