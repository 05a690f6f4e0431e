"""The rules that the game's code relies on and does not check itself."""

from ..database import raise_faults
from . import growth, layouts, services, skills, stages, texts


def check_all(tables):
    """Raises DataError listing every broken rule."""
    for check in (*stages.CHECKS, *growth.CHECKS, *skills.CHECKS, *services.CHECKS, *layouts.CHECKS, *texts.CHECKS):
        check(tables)
    raise_faults(tables)
