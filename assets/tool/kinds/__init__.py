"""One module for each kind of asset. Each has a function `steps()`, and is found by being here."""

import importlib
import pkgutil

from ..step import Step


def all_steps() -> list[Step]:
    modules = [importlib.import_module(f"{__name__}.{module.name}") for module in pkgutil.iter_modules(__path__)]
    return [step for module in modules for step in module.steps()]
