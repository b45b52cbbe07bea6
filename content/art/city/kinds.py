"""The table of map element kinds."""

import csv
from dataclasses import dataclass
from pathlib import Path


@dataclass(frozen=True)
class Kind:
    name: str
    size: int
    depth: int
    skins: int


def read_table(path):
    lines = (line for line in path.read_text(encoding="utf-8").splitlines() if line and not line.startswith("#"))
    return list(csv.DictReader(lines, delimiter="\t"))


def unlock_levels(folder):
    """The level from which each kind of the rules' tables can be built."""
    levels = {}
    for path in sorted(folder.glob("*.table")):
        rows = [line for line in path.read_text(encoding="utf-8").splitlines() if line and not line.startswith("#")]
        header = [cell.strip() for cell in rows[0].split("|")] if rows else []
        if "unlockLevel" not in header:
            continue
        for row in rows[1:]:
            cells = [cell.strip() for cell in row.split("|")]
            levels[cells[0]] = int(cells[header.index("unlockLevel")])
    return levels


CONTENT = Path(__file__).resolve().parents[2]
KINDS = {
    row["name"]: Kind(row["name"], int(row["size"]), int(row["depth"]), int(row["skins"]))
    for row in read_table(CONTENT / "city" / "kinds.tsv")
}
UNLOCK_LEVELS = unlock_levels(CONTENT / "rules")
