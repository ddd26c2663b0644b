"""The titles of the program's windows in each language of the review, as a task switcher shows
them: the program's own translation (its sources app/resources/translations/<module>/<language>.ts,
the files lrelease builds the program's languages from) of each title's source text. A window's
title is the translation of its class name in the class's context (its form's title); the review
tells the windows it awaits from the others by it, whatever their size or place.
"""

import functools
import pathlib
import xml.etree.ElementTree

TRANSLATIONS = pathlib.Path(__file__).resolve().parents[2] / "app" / "resources" / "translations"

# The main window's title, the same in every language: a second start finds the window by it.
MAIN_WINDOW = "Torvex Senzo"


@functools.lru_cache(maxsize=None)
def _messages(language, folder):
    """{(context, source): the text shown} of every translation source of the language."""
    shown = {}
    for path in sorted(pathlib.Path(folder).glob(f"*/{language}.ts")):
        for context in xml.etree.ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source")
                translation = message.find("translation")
                text = translation.text if translation is not None else None
                # lrelease leaves out what is no longer in the code, and an empty translation shows
                # the source.
                if translation is not None and translation.get("type") in ("vanished", "obsolete"):
                    continue
                shown[(name, source)] = text or source
    return shown


def title(language, context, source=None):
    """The title the window shows in the language: the translation of `source` (the class name when
    none is given) in the context of the window's class. Raises KeyError when the program has none."""
    key = (context, source or context)
    messages = _messages(language, str(TRANSLATIONS))
    if key not in messages:
        raise KeyError(f"no title {key[1]!r} of {context} in {language}")
    return messages[key]
