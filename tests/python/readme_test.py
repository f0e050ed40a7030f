"""The examples of the README's section "From Python", run as doctests from
the source folder, as a reader types them."""

import doctest
import os
import re

from conftest import SOURCE


def section():
    with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as f:
        text = f.read()
    start = text.index("\n## From Python\n")
    end = text.find("\n## ", start + 1)
    return text[start:end if end >= 0 else len(text)]


def test_the_examples_of_from_python(monkeypatch):
    blocks = re.findall(r"```pycon\n(.*?)```", section(), re.S)
    assert len(blocks) >= 5
    monkeypatch.chdir(SOURCE)
    parser = doctest.DocTestParser()
    runner = doctest.DocTestRunner(optionflags=doctest.ELLIPSIS | doctest.NORMALIZE_WHITESPACE)
    names = {}  # one session: a block goes on from the one before
    for i, block in enumerate(blocks):
        test = parser.get_doctest(block, names, "README From Python, block %d" % (i + 1), "README.md", 0)
        runner.run(test, clear_globs=False)
        names = test.globs  # a copy of names, with what the block added
    assert runner.failures == 0, "%d of %d examples differ (above)" % (runner.failures, runner.tries)


def test_every_public_name_says_what_it_does():
    import inspect

    import twnalo
    import twnalo.dask
    undocumented = []
    for module in (twnalo, twnalo.dask):
        for name in getattr(module, "__all__", None) or [n for n in vars(module) if not n.startswith("_")]:
            value = getattr(module, name)
            if inspect.ismodule(value) or not getattr(value, "__module__", "").startswith("twnalo"):
                continue  # what the module imports
            members = vars(value).items() if inspect.isclass(value) else ()
            for member, attribute in [(None, value)] + list(members):
                public = member is None or not member.startswith("_") or member in ("__contains__", "__getitem__")
                if public and (callable(attribute) or isinstance(attribute, property)) and \
                        not inspect.getdoc(attribute):
                    undocumented.append(".".join(filter(None, (module.__name__, name, member))))
    assert not undocumented
