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


CONTENT = Path(__file__).resolve().parents[2]
KINDS = {
    row["name"]: Kind(row["name"], int(row["size"]), int(row["depth"]), int(row["skins"]))
    for row in read_table(CONTENT / "city" / "kinds.tsv")
}
