"""The shop rows that the screens' layouts name by position: each must exist and be of the kind its card shows."""

import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
SCREENS = ROOT / "src" / "screens"

# An element's opening line, possibly an inline component: `component Name: Base { body`.
_ELEMENT = re.compile(r"^\s*(?:component\s+(\w+)\s*:\s*)?([A-Z]\w*)\s*\{(.*)$")
_PROPERTY = re.compile(r"(\w+)\s*:\s*([^;{}]+?)\s*(?=;|\}|$)")
_LITERAL_ROW = re.compile(r"\bshopID\s*:\s*\d")
_ROW_LIST = re.compile(r"\bmodel\s*:\s*\[([\d,\s]*)\]")


def _gift(settings):
    if settings.get("advert") == "false":
        return "a free gift", {"product_type": "Free", "price_type": "Free"}
    return "an advert gift", {"product_type": "Free", "price_type": "AD"}


def _package(settings):
    if settings.get("limitId") == "Texts.ShopOnceADay":
        return "a daily package", {"product_type": "Daily", "price_type": "CashDaily"}
    return "a package", {"product_type": "Package", "price_type": "Cash"}


def _fixed(what, product, price):
    return lambda settings: (what, {"product_type": product, "price_type": price})


# The buttons of shop rows, by the settings of the layout that tell their kind.
CARDS = {
    "UIShop_ResourceFreeItemButton": _gift,
    "UIShop_PackageItemButton": _package,
    "UIShop_ResourceItemButton": _fixed("a resource bundle", "Resource", "Cash"),
    "UIShop_MileageItemButton": _fixed("a mileage product", "Mileage", "Mileage"),
    "UIShopMileage_ItemButton": _fixed("a mileage product", "Mileage", "Mileage"),
}


class _Layout:
    def __init__(self, path, folder):
        self.path = path
        self.name = path.relative_to(ROOT if path.is_relative_to(ROOT) else folder)
        self.lines = path.read_text(encoding="utf-8").split("\n")
        self.elements = []  # (line number, type, settings)
        self.components = {}  # name: (base type, settings)
        for number, line in enumerate(self.lines, 1):
            if match := _ELEMENT.match(line):
                component, kind, body = match.groups()
                settings = dict(_PROPERTY.findall(body))
                if component:
                    self.components[component] = (kind, settings)
                else:
                    self.elements.append((number, kind, settings))

    def root(self):
        return self.elements[0][1] if self.elements else None


def _card(kind, settings, layout, roots):
    """The card kind's description and cells, or None when `kind` is no shop button."""
    seen = set()
    while kind not in CARDS:
        if kind in seen:
            return None
        seen.add(kind)
        if kind in layout.components:
            base, defaults = layout.components[kind]
            kind, settings = base, {**defaults, **settings}
        elif kind in roots:
            kind = roots[kind]
        else:
            return None
    return CARDS[kind](settings)


def _named_rows(layout):
    """(line number, row, card type, settings) for every shop row that the layout names by position."""
    for number, kind, settings in layout.elements:
        if settings.get("shopID", "").isdigit():
            yield number, int(settings["shopID"]), kind, settings
    for number, line in enumerate(layout.lines, 1):
        if match := _ROW_LIST.search(line):
            delegate = next(((kind, settings) for at, kind, settings in layout.elements
                             if at > number and settings.get("shopID") == "modelData"), None)
            if delegate:
                yield from ((number, int(row), *delegate) for row in match.group(1).replace(",", " ").split())


def check_layouts(t, folder=SCREENS):
    table = t.Shop
    layouts = [_Layout(path, folder) for path in sorted(folder.rglob("*.qml"))]
    roots = {layout.path.stem: layout.root() for layout in layouts}
    for layout in layouts:
        named = list(_named_rows(layout))
        for number, row, kind, settings in named:
            where = f"{layout.name}:{number}"
            if not table.require(row < len(table), None, "name", f"{where} names row {row}, which does not exist"):
                continue
            card = _card(kind, settings, layout, roots)
            if not table.require(card, table[row], "name", f"{where} shows it on {kind}, which is no shop button"):
                continue
            what, cells = card
            for column, label in cells.items():
                table.require(getattr(table[row], column).label == label, table[row], column,
                              f"{where} shows it as {what}, so it must be {label}")
        # A literal row that the patterns above did not find would go unchecked.
        found = {number for number, *_ in named}
        for number, line in enumerate(layout.lines, 1):
            table.require(not _LITERAL_ROW.search(line) or number in found, None, "name",
                          f"{layout.name}:{number} names a row in a way that cannot be checked")


CHECKS = (check_layouts,)
