#!/usr/bin/env python3
"""Writes the starting corpus of the fuzz targets into fuzz/corpus/<target>/.

Loader inputs: byte 0 is the mask of missing files (bit 0 the header, bits 1-7
the data files in load order), then the header and the seven data files joined
by 0x1E. Number inputs: byte 0 picks the bounds, the rest is the text.
"""
from pathlib import Path

HERE = Path(__file__).resolve().parent
SEP = b"\x1e"
PLAYER = b"Steel City Wrestling"
DATA = ["wrestlers", "maindata", "promotions", "championships", "titlehistory", "winloss", "momentum"]


def lines(items, end=b"\r\n"):
    return b"".join(i + end for i in items)


def wrestler(name, promotion=PLAYER, valet=b"no", injury=b"0"):
    w = [b"x%d" % n for n in range(32)]
    w[0], w[3], w[21], w[22], w[23], w[25] = name, promotion, b"", b"100", valet, b"70"
    w[20] = injury
    w[30], w[26], w[28], w[29] = b"55", b"10", b"30", b"Heavy"
    return w


def maindata(count=340, feud_with=None):
    m = [b"md%d" % n for n in range(count)]
    m[0:9] = [PLAYER, b"Week", b"3", b"March", b"2026", b"md5", b"45", b"Yes", b"3"][: min(9, count)]
    if feud_with and count > 101:
        m[91:103] = [b"Singles", b"f1", b"f2", b"10", b"50", b"Hot", feud_with, b"Other", b"", b"", b"f10", b"f11"]
    return m[:count]


def promotion(name=PLAYER, ref=b""):
    p = [b"p%d" % n for n in range(164)]
    p[0], p[4], p[45] = name, b"250000", b"50"
    p[7] = ref or b"NA"
    return p


def title(holder):
    t = [b"c%d" % n for n in range(20)]
    t[0], t[1], t[6], t[17] = PLAYER, b"World Title", holder, b"<PRE=1><TYP=SING><LVL=2>"
    return t


def save(missing=0, **files):
    base = {
        "header": lines([b"BV1", b"Steel City Wrestling - Week 3", b" 03/03/2026 ", b"21:15"]),
        "wrestlers": lines(wrestler(b"Ace Mercer") + wrestler(b"Bo Dane", valet=b"Ace Mercer", injury=b"4")
                           + wrestler(b"Cy Lowe", promotion=b"Rival")),
        "maindata": lines(maindata(feud_with=b"Ace Mercer")),
        "promotions": lines(promotion(ref=b"Ace Mercer") + promotion(b"Rival")),
        "championships": lines(title(b"Ace Mercer")),
        "titlehistory": lines([b"Old Title", b"1st Week of March 2025", b"Vacated"]),
        "winloss": lines([b"Ace Mercer", b"Male", b"10", b"2", b"Bo Dane", b"Male", b"3", b"3"]),
        "momentum": lines([b"50", b"61"]),
    }
    base.update(files)
    return bytes([missing]) + SEP.join(base[k] for k in ["header"] + DATA)


LOADER = {
    "whole_save": save(),
    "empty_input": b"",
    "all_empty_files": bytes([0]) + SEP * 7,
    "wrestlers_33_lines": save(wrestlers=lines(wrestler(b"Ace Mercer") + [b"extra"])),
    "winloss_5_lines": save(winloss=lines([b"Ace Mercer", b"Male", b"10", b"2", b"Bo Dane"])),
    "promotions_cut_in_a_record": save(promotions=lines(promotion(ref=b"Ace Mercer")[:100])),
    "maindata_short": save(maindata=lines(maindata(40))),
    "header_two_lines": save(header=lines([b"BV1", b"Week 3"])),
    "binary_maindata": save(maindata=bytes(b for b in range(256) if b != 0x1E) * 4),
    "lf_and_lone_cr": save(momentum=b"50\n61\r70", titlehistory=b"a\rb\nc"),
    "no_final_line_end": save(winloss=b"Ace Mercer\r\nMale\r\n10\r\n2"),
    "header_missing": save(missing=0b00000001),
    "momentum_missing": save(missing=0b10000000),
    "wrestlers_missing": save(missing=0b00000010),
    "no_player_promotion": save(promotions=lines(promotion(b"Rival"))),
    "two_player_records": save(promotions=lines(promotion() + promotion())),
    "nameless_wrestler": save(wrestlers=lines(wrestler(b"") + wrestler(b"Bo Dane"))),
}

NUMBERS = {
    "empty": (0, b""), "zero": (1, b"0"), "leading_zeros": (1, b"007"), "comma": (0, b"1,000"),
    "two_points": (0, b"1.2.3"), "minus": (2, b"-5"), "blank_first": (1, b" 5"), "plus": (1, b"+5"),
    "big_show": (0, b"999.8727"), "fraction": (0, b"0.3188405797"), "long_fraction": (0, b"31884.0579710145"),
    "letters": (0, b"abc"), "exponent": (0, b"1e5"), "hex": (0, b"0x1F"), "twenty_digits": (0, b"12345678901234567890"),
    "spaced_digits": (0, b"2 45 7"), "small_negative": (0, b"-0.4"), "attendance_top": (3, b"500000"),
    "viewers_over": (5, b"100000001"), "percent": (4, b"99"), "half": (0, b"12.5"), "tab_newline": (0, b"\t1\n2"),
}


def main():
    for target, inputs in (("loader", LOADER), ("numbers", NUMBERS)):
        folder = HERE / "corpus" / target
        folder.mkdir(parents=True, exist_ok=True)
        for name, data in inputs.items():
            if isinstance(data, tuple):
                data = bytes([data[0]]) + data[1]
            (folder / name).write_bytes(data)


if __name__ == "__main__":
    main()
