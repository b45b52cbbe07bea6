"""Build results kept under the hash of what they were made from."""

import hashlib
import os
import shutil
import tempfile
from pathlib import Path


def digest(*parts):
    hasher = hashlib.sha256()
    for part in parts:
        hasher.update(part if isinstance(part, bytes) else str(part).encode())
        hasher.update(b"\0")
    return hasher.hexdigest()[:32]


def digest_of_files(paths):
    return digest(*(part for path in sorted(paths) for part in (path.parent.name, path.name, path.read_bytes())))


def install(folder, destination):
    """Copies the files that differ, so that a running game never reads half a file."""
    for source in (path for path in folder.rglob("*") if path.is_file()):
        target = destination / source.relative_to(folder)
        content = source.read_bytes()
        if target.exists() and target.read_bytes() == content:
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        partial = target.with_name(target.name + ".partial")
        partial.write_bytes(content)
        partial.replace(target)


class Cache:
    """Several builds may share one cache: an entry appears whole or not at all."""

    def __init__(self, fallback):
        self.root = Path(os.environ.get("MARNAVO_ART_CACHE") or fallback)

    def folder(self, kind, key, fill):
        """The entry's folder; `fill(folder)` runs only when there is no such entry yet."""
        entry = self.root / kind / key
        if entry.is_dir():
            return entry
        entry.parent.mkdir(parents=True, exist_ok=True)
        draft = Path(tempfile.mkdtemp(prefix="draft-", dir=entry.parent))
        try:
            fill(draft)
            draft.chmod(0o755)
            _publish(draft, entry)
        finally:
            shutil.rmtree(draft, ignore_errors=True)
        return entry


def _publish(draft, entry):
    try:
        draft.rename(entry)
    except OSError:
        # Losing the race against another build is fine: it made the same files.
        if not entry.is_dir():
            raise
