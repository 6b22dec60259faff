# SPDX-License-Identifier: MIT
"""The Python module against the command line: the same input gives the same
JSON, a batch gives what single designs give, bad input raises."""
import json
import os
import random
import struct
import subprocess
import threading

import pytest
import velquor

BINARY = os.environ["VELQUOR_BINARY"]

CHOKE = dict(app="dcbiased", L1=100, I1=10, Von=12, Voff=5, f=100)


def cli_json(*arguments):
    done = subprocess.run([BINARY, *arguments], capture_output=True, text=True, check=False)
    assert done.stdout, done.stderr
    return json.loads(done.stdout)


def options(**values):
    arguments = []
    for key, value in values.items():
        arguments.append("--" + key)
        if isinstance(value, list):
            arguments += [str(v) for v in value]
        else:
            arguments.append(str(value))
    return arguments


# Each function and the command it stands for, with the same input.
CASES = [
    ("design", lambda: velquor.design(**CHOKE), ["design", *options(**CHOKE)]),
    ("design, ecore and grades",
     lambda: velquor.design("dcbiased", L1=47, I1=3, Von=24, Voff=12, f=200, shape="ecore"),
     ["design", *options(app="dcbiased", L1=47, I1=3, Von=24, Voff=12, f=200, shape="ecore")]),
    ("design, families",
     lambda: velquor.design(**CHOKE, families=["QA", "QC"]),
     ["design", *options(**CHOKE, families=["QA", "QC"])]),
    ("analyze",
     lambda: velquor.analyze("dcbiased", part="QE-096125-8", turns=37, wire="#15", I1=10, Von=12, Voff=5, f=100),
     ["analyze", *options(app="dcbiased", part="QE-096125-8", turns=37, wire="#15", I1=10, Von=12, Voff=5,
                          f=100)]),
    ("material", lambda: velquor.material("dcbias", family="QA", grade=60, H=50),
     ["material", "dcbias", *options(family="QA", grade=60, H=50)]),
    ("material loss", lambda: velquor.material("loss", family="QE", grade=90, B=500, f=100000),
     ["material", "loss", *options(family="QE", grade=90, B=500, f=100000)]),
    ("wire", lambda: velquor.wire(gauge="awg", size=15), ["wire", *options(gauge="awg", size=15)]),
    ("catalog", lambda: velquor.catalog(families=["QA"], grades=[60]),
     ["catalog", *options(families=["QA"], grades=[60])]),
    ("sweep", lambda: velquor.sweep("dcbiased", "I1=2:10:5", L1=100, Von=12, Voff=5, f=100),
     ["sweep", *options(app="dcbiased", vary="I1=2:10:5", L1=100, Von=12, Voff=5, f=100)]),
]


@pytest.mark.parametrize("name,call,arguments", CASES, ids=[c[0] for c in CASES])
def test_each_function_gives_the_command_lines_json(name, call, arguments):
    assert call() == cli_json(*arguments, "--format", "json")


def test_a_design_keeps_rows_that_analyse_the_same():
    result = velquor.design(**CHOKE)
    assert result["rowCount"] > 0
    row = result["rows"][0]
    wire = row["texts"]["electrical"][4].strip()
    analysed = velquor.analyze("dcbiased", part=row["partNumber"], turns=int(row["turns"]), wire=wire,
                               I1=10, Von=12, Voff=5, f=100)
    assert analysed["analysed"]
    assert analysed["partNumber"] == row["partNumber"]


def requirements(count):
    # A spread of currents and inductances, each designed once alone.
    return [dict(app="dcbiased", L1=50 + (i % 7) * 25, I1=2 + (i % 5), Von=12, Voff=5, f=100) for i in range(count)]


def test_a_batch_of_1000_is_1000_single_designs():
    batch = requirements(1000)
    many = velquor.design_many(batch, jobs=4, texts=True, full=True)
    assert len(many) == 1000
    singles = {}
    for requirement, result in zip(batch, many):
        key = tuple(sorted(requirement.items()))
        if key not in singles:
            singles[key] = velquor.design(**requirement)
        assert result == singles[key]
    # And a thousand single calls of one requirement are the same as its batch.
    one = velquor.design(**batch[0])
    assert all(velquor.design(**batch[0]) == one for _ in range(1000))
    assert all(result == one for result in velquor.design_many([batch[0]] * 1000, texts=True, full=True))


def test_design_many_writes_the_batchs_rows_unless_asked_for_texts_and_wire():
    full = velquor.design(**CHOKE)
    compact = velquor.design_many([CHOKE])[0]
    assert len(compact["rows"]) == len(full["rows"]) > 0
    for short, whole in zip(compact["rows"], full["rows"]):
        assert short == {key: value for key, value in whole.items() if key not in ("texts", "wire")}
    assert velquor.design_many([CHOKE], texts=True)[0]["rows"][0]["texts"] == full["rows"][0]["texts"]
    assert velquor.design_many([CHOKE], full=True)[0]["rows"][0]["wire"] == full["rows"][0]["wire"]


def same(a, b):
    """Equal and of the same types all through, keys in the same order: 37 == 37.0, yet an int
    and a float are not the same value to a script."""
    if type(a) is not type(b):
        return False
    if isinstance(a, dict):
        return list(a) == list(b) and all(same(a[key], b[key]) for key in a)
    if isinstance(a, list):
        return len(a) == len(b) and all(map(same, a, b))
    if isinstance(a, float):
        return repr(a) == repr(b)  # -0.0 is not 0.0, and NaN is NaN
    return a == b


def batch_json(batch, *flags):
    lines = "".join(json.dumps(requirement) + "\n" for requirement in batch)
    done = subprocess.run([BINARY, "design", "--batch", "-", *flags], input=lines, capture_output=True,
                          text=True, check=False)
    results = [json.loads(line) for line in done.stdout.splitlines()]
    for result in results:
        del result["id"], result["line"]
    return results


# Every application, a refused requirement, the E-cores and the rows' nulls.
MIXED = requirements(30) + [
    dict(app="dcbiased", L1=-100, I1=10, Von=12, Voff=5, f=100),
    dict(app="dcbiased", L1=47, I1=3, Von=24, Voff=12, f=200, shape="ecore"),
    dict(app="pfcboost", L1=300, I1=3, Vpfc1=100, Vpfc2=400, f=100),
    dict(app="acinductor", L1=5000, I1=3, f=60),
    dict(app="resonant", L1=50, I1=3, Vpk=100),
    dict(app="ctrlswng", L1=100, L2=200, I1=10, I2=2, Von=12, Voff=5, f=100),
]


@pytest.mark.parametrize("flags", [[], ["--best"], ["--texts", "--full"]], ids=["rows", "best", "texts and wire"])
def test_design_many_gives_the_batchs_values_with_their_types(flags):
    many = velquor.design_many(MIXED, best="--best" in flags, texts="--texts" in flags, full="--full" in flags)
    assert same(many, batch_json(MIXED, *flags))


def test_results_share_no_dict_or_list():
    first, second = velquor.design_many([CHOKE, CHOKE], texts=True, full=True)
    first["rows"][0]["turns"] = -1
    first["rows"][0]["wire"]["gauge"] = -1
    first["rows"][0]["texts"]["electrical"][0] = "changed"
    first["messages"].append("changed")
    assert same(second, velquor.design_many([CHOKE], texts=True, full=True)[0])


def number_texts():
    # Doubles of every size, as Python writes them and to 17 digits; floats
    # as the batch writes them (to 9 digits and fewer); the ends of the
    # ranges of a double and of a 64-bit count (what lies beyond them is in
    # JSON_TEXTS: json.loads reads it).
    draw = random.Random(5)
    doubles = [draw.uniform(-1, 1) * 10.0 ** draw.randint(-320, 308) for _ in range(3000)]
    singles = [struct.unpack("f", struct.pack("f", draw.uniform(0, 1) * 10.0 ** draw.randint(-40, 38)))[0]
               for _ in range(3000)]
    texts = [repr(x) for x in doubles] + [f"{x:.17g}" for x in doubles] + [f"{x:.9g}" for x in singles]
    texts += [f"{x:.{draw.randint(1, 8)}g}" for x in singles]
    texts += ["5e-324", "4.9e-324", "2.2250738585072014e-308", "2.2250738585072011e-308",
              "1.7976931348623157e308", "9223372036854775807", "-9223372036854775808", "0", "-0", "0.0", "-0.0",
              "1E5", "1e+05", "1.0e-05", "123.456e-2"]
    return "[" + ",".join(texts) + "]"


# Texts the reader of design_many's results takes on itself and those it
# leaves to json.loads (escapes, NaN, deep nesting): the values are the same.
JSON_TEXTS = [
    number_texts(),
    '{"a": 1, "b": 1.0, "c": 1e+05, "d": -0, "e": -0.0, "f": 1E400, "g": -1e-400, "h": null, "i": true,'
    ' "j": false}',
    '123456789012345678901234567890',
    "[9223372036854775808, -9223372036854775809, 1.7976931348623159e308, 2.4703282292062327e-324]",
    '[0.1019, 3e-04, 4, 1e+20, 3.4028235e+38, 1.4e-45, 2.5E-3]',
    '"caf\\u00e9 \\"quoted\\" \\n tab\\t"',
    '"L at I1 \u2265 L1, 5 \u00b5H"',
    ' { "k" : [ 1 , 2 ] , "" : "" } \n',
    '{"a": 1, "a": 2}',
    '[[], {}, [1, [2, [3]]], ""]',
    '[NaN, Infinity, -Infinity]',
    "[" * 100 + "]" * 100,
    json.dumps([i / 7 for i in range(40000)] + [str(i) for i in range(10000)] + list(range(10000))),
]


@pytest.mark.parametrize("text", JSON_TEXTS)
def test_the_results_reader_gives_what_json_loads_gives(text):
    assert same(velquor._json_values(text), json.loads(text))


def test_the_results_reader_reads_the_batchs_rows_without_json_loads(monkeypatch):
    # json.loads is what the reader falls back on: here it may not.
    def refuse(text, *args, **kwargs):
        raise AssertionError("json.loads read " + text[:80])

    monkeypatch.setattr(json, "loads", refuse)
    velquor._json_values(number_texts())
    velquor.design_many(MIXED, texts=True, full=True)


@pytest.mark.parametrize("text", ['{"a":}', "[1,]", "01", '"abc', '{"a" 1}', "1 2", "", "[-]", "1.", "1e",
                                  '"a\x01b"', "tru"])
def test_the_results_reader_refuses_what_json_loads_refuses(text):
    with pytest.raises(json.JSONDecodeError) as expected:
        json.loads(text)
    with pytest.raises(json.JSONDecodeError) as raised:
        velquor._json_values(text)
    assert str(raised.value) == str(expected.value)


def test_design_many_from_many_python_threads_gives_the_same_results():
    batch = requirements(60)
    expected = velquor.design_many(batch, jobs=1)
    results = [None] * 6
    errors = []

    def work(slot):
        try:
            results[slot] = velquor.design_many(batch, jobs=2)
        except Exception as error:  # noqa: BLE001 - reported below
            errors.append(error)

    threads = [threading.Thread(target=work, args=(slot,)) for slot in range(len(results))]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    assert not errors
    assert all(result == expected for result in results)


@pytest.mark.parametrize("call,message", [
    (lambda: velquor.design("dcbiased", L1="abc", I1=10, Von=12, Voff=5, f=100), "--L1"),
    (lambda: velquor.design("nosuch", L1=100), "unknown application"),
    (lambda: velquor.design("dcbiased", L1=100, I1=10, Von=12, Voff=5, f=100, view="sideways"), "unknown view"),
    (lambda: velquor.design("dcbiased", L1=True, I1=10), "--L1"),
    (lambda: velquor.design("dcbiased", L1=[1, 2], I1=10), "not expected: 2"),
    (lambda: velquor.design("dcbiased", L1=object()), "needs a number or a text"),
    (lambda: velquor.wire(gauge="awg"), "velquor wire"),
    (lambda: velquor.material("dcbias", family="XX", grade=60, H=50), "XX"),
    (lambda: velquor.analyze_mas({"magnetic": {}}), "cannot be analysed"),
    (lambda: velquor.design_many([dict(app="dcbiased", L1=100, I1=10, Von=12, Voff=5)]), "line 1"),
    (lambda: velquor.design_many([42]), "not a dict"),
    (lambda: velquor.design(**CHOKE, format="csv"), "format: the function chooses it"),
    (lambda: velquor.design_many([dict(CHOKE, L1=True)]), "requirement 1: L1: needs a number or a text"),
    (lambda: velquor.design_many([dict(CHOKE, I1=float("nan"))]), "requirement 1: I1: nan is no value"),
    (lambda: velquor.design("dcbiased", L1=float("inf")), "--L1: inf is no value"),
    (lambda: velquor.design_many([CHOKE], errors="ignore"), "errors"),
])
def test_bad_input_raises_the_command_lines_message(call, message):
    with pytest.raises(velquor.VelquorError, match=message) as raised:
        call()
    assert "\n" not in str(raised.value)
    assert isinstance(raised.value, ValueError)


def test_the_message_is_the_command_lines_first_line():
    done = subprocess.run([BINARY, "design", "--app", "dcbiased", "--L1", "abc", "--format", "json"],
                          capture_output=True, text=True, check=False)
    with pytest.raises(velquor.VelquorError) as raised:
        velquor.design("dcbiased", L1="abc")
    assert str(raised.value) == done.stderr.splitlines()[0].rstrip()


def test_a_requirement_the_screen_refuses_is_a_result_with_its_message():
    # As `velquor design --format json` writes it: no rows, and why.
    result = velquor.design("dcbiased", L1=-100, I1=10, Von=12, Voff=5, f=100)
    assert result["rows"] == []
    assert result["messages"][0]["caption"] == "DATA ENTRY ERROR"
    assert result == cli_json("design", "--app", "dcbiased", "--L1=-100", "--I1", "10", "--Von", "12", "--Voff",
                              "5", "--f", "100", "--format", "json")


class Count:
    """A number type of another library (as NumPy's int64): it has __index__."""

    def __init__(self, value):
        self.value = value

    def __index__(self):
        return self.value


def test_numbers_of_other_types_are_their_values():
    assert velquor.design("dcbiased", L1=Count(100), I1=10, Von=12, Voff=5, f=100) == velquor.design(**CHOKE)
    assert velquor.design_many([dict(CHOKE, L1=Count(100))], texts=True, full=True) == [velquor.design(**CHOKE)]


def test_an_option_with_a_dash_is_named_with_an_underscore(tmp_path):
    log = tmp_path / "design.json"
    result = velquor.design(**CHOKE, save_log=str(log))
    assert result == velquor.design(**CHOKE)
    assert json.loads(log.read_text())["format"] == "velquor-log"


def test_design_many_can_return_the_refusals_in_place():
    good = dict(CHOKE)
    bad = dict(app="dcbiased", L1=100, I1=10, Von=12, Voff=5)  # no f
    results = velquor.design_many([good, bad, good], texts=True, full=True, errors="return")
    assert results[0] == results[2] == velquor.design(**good)
    assert "needs f" in results[1]["error"]


def test_a_row_goes_to_mas_and_back(tmp_path):
    row = velquor.design(**CHOKE)["rows"][0]
    document = velquor.to_mas(row, "dcbiased", I1=10, Von=12, Voff=5, f=100)
    assert document == cli_json("analyze", "--app", "dcbiased", "--part", row["partNumber"], "--turns",
                                str(int(row["turns"])), "--wire", row["texts"]["electrical"][4].strip(),
                                "--strands", str(row["strands"]), "--stack", str(int(row["stackedCores"])),
                                "--I1", "10", "--Von", "12", "--Voff", "5", "--f", "100", "--format", "mas")
    back = velquor.analyze_mas(document)
    assert back["partNumber"] == row["partNumber"]
    assert back["turns"] == row["turns"]
    file = tmp_path / "choke.json"
    file.write_text(json.dumps(document))
    assert back == cli_json("analyze", "--mas", str(file), "--format", "json")


def test_a_document_the_import_refuses_names_its_field_not_a_temporary_file():
    with pytest.raises(velquor.VelquorError) as raised:
        velquor.analyze_mas({"magnetic": {"core": {}}, "inputs": {}})
    assert str(raised.value).startswith("velquor analyze: cannot be analysed: magnetic/")


def test_help_names_the_keys_and_units():
    for function, words in [(velquor.design, ["uH", "kHz", "coreLoss W"]), (velquor.analyze, ["I1 A"]),
                            (velquor.design_many, ["jobs"]), (velquor.material, ["gauss"]),
                            (velquor.catalog, ["H/turn^2", "pathLength m"]), (velquor.wire, ["circular mils"]),
                            (velquor.sweep, ["KEY=FROM:TO:COUNT"]), (velquor.to_mas, ["MAS"]),
                            (velquor.analyze_mas, ["MAS"])]:
        for word in words:
            assert word in function.__doc__, (function.__name__, word)
