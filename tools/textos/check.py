#!/usr/bin/env python3
"""Check datasrc/textos.txt before the data compiler turns it into `textos`.

The file is UTF-8 here; the compiler writes it out as ISO-8859-1 and the
program converts it back to UTF-8 when it loads it, then copies each slot
into a named variable of fixed size. A text longer than its variable would be
cut on screen, so every limit is checked here, in letters as the program
counts them (an accented letter is one, though UTF-8 takes two bytes for it).

Usage: check.py [path/to/textos.txt]
       check.py --self-test
Exit status 0 when the file is sound, 1 otherwise (every fault is listed).
"""
import sys

SLOTS = 914

# Capacity in letters of the variable each slot is copied into ("a-b: n" ranges).
CAPACITIES = """
1: 40; 2: 6; 3-4: 25; 5: 22; 6: 10; 7: 35; 8-10: 10; 11: 11; 12: 10; 13: 11;
14-18: 32; 19: 10; 20: 20; 21-28: 40; 29: 32; 30: 30; 31: 10; 32: 40; 33: 15;
34: 18; 35: 30; 36-38: 18; 39: 30; 40-41: 18; 42: 40; 43-46: 18; 47: 25;
48: 18; 49: 25; 50: 18; 51: 15; 52: 18; 53: 30; 54: 18; 55: 30; 56-66: 40;
67: 30; 68-74: 40; 75: 25; 76: 50; 77: 55; 78: 20; 79-89: 40; 90: 10; 91: 50;
92-97: 15; 98: 20; 99-102: 15; 103: 25; 104-110: 15; 111: 25; 112: 15;
113: 20; 114-121: 15; 122: 20; 123: 15; 124: 30; 125: 40; 126-141: 15;
142-145: 45; 146-152: 50; 153: 40; 154-162: 20; 163: 75; 164-165: 45;
166-167: 60; 168-171: 45; 172: 30; 173-174: 40; 175: 10; 176-177: 45;
178: 20; 179-180: 25; 181-182: 40; 183-184: 30; 185-187: 25; 188: 2;
189: 75; 190: 15; 191-199: 25; 200: 30; 201-202: 55; 203-206: 35;
207-221: 25; 222: 10; 223: 30; 224: 45; 225: 70; 226-227: 15; 228: 50;
229-230: 15; 231-232: 70; 233: 20; 234-237: 70; 238: 10; 239: 20; 240: 45;
241: 15; 242: 25; 243-244: 40; 245-251: 25; 252: 8; 253-254: 35; 255: 25;
256-257: 20; 258-265: 25; 266: 30; 267-268: 25; 269-270: 50; 271: 30;
272: 40; 273-274: 35; 275-276: 15; 277: 20; 278-281: 15; 282: 25; 283: 35;
284: 15; 285-287: 30; 288: 35; 289-294: 30; 295: 40; 296-297: 30; 298: 10;
299: 30; 300: 35; 301-303: 30; 304: 10; 305-306: 30; 307: 35; 308: 10;
309-336: 30; 337: 35; 338-340: 40; 341: 10; 342-343: 70; 344: 30; 345: 50;
346-347: 20; 348-371: 30; 372: 25; 373: 45; 374-384: 30; 385-388: 40;
389: 50; 390-392: 20; 393: 60; 394: 35; 395: 50; 396: 10; 410-417: 30;
428: 30; 440-465: 30; 466-479: 22; 480-483: 29; 484: 33; 485-486: 22;
490-491: 22; 492: 27; 493: 35; 494-498: 22; 499: 27; 500: 35; 501: 15;
502: 30; 503: 20; 504-510: 22; 511: 15; 512-514: 10; 515-519: 35;
520-521: 22; 522: 10; 523: 35; 524: 25; 525: 30; 526-528: 25; 529-532: 40;
533-535: 20; 536: 10; 537-538: 15; 539-549: 70; 550-551: 15; 552: 45;
553: 25; 554: 10; 555: 22; 556: 40; 557: 25; 558-561: 30; 562-575: 35;
576: 20; 577: 40; 578: 30; 579: 25; 580: 35; 581-582: 25; 583: 12; 584: 30;
585: 50; 586: 22; 587-588: 15; 589: 25; 590-591: 10; 592: 22; 593: 20;
594: 30; 595: 50; 596: 45; 597: 35; 598-600: 15; 601: 35; 602: 50;
622-623: 20; 624: 25; 625-626: 20; 627-628: 25; 629: 35; 630: 40; 631: 35;
632-639: 65; 640-641: 30; 642-650: 65; 651-652: 30; 653-659: 15; 660: 40;
661-663: 25; 664-669: 10; 670: 2; 671: 12; 672: 25; 673: 15; 674: 40;
677: 10; 678: 25; 689: 70; 690-692: 10; 693: 15; 694: 30; 695: 70; 696: 40;
697-698: 60; 699: 30; 700: 45; 701-702: 65;
711-715: 60; 716: 35; 717: 30; 718: 22; 719: 30; 720: 32;
721: 35; 722: 50; 723-725: 55; 726: 70; 727-732: 55; 733: 20; 734-749: 45; 750-752: 20; 753-767: 75; 768-774: 75;
800: 20; 801: 40; 820: 75; 840-843: 75; 860-862: 75;
870: 20; 871: 30; 872: 70; 873: 60;
900: 75; 901: 40; 902: 20; 903: 25; 904: 10; 905: 40; 906: 75; 907: 10;
908-909: 30; 910: 15; 911: 20; 912-913: 15; 914: 40
"""

# The table line itself is cut at 75 letters when it is loaded.
LINE_LIMIT = 75


def parse_capacities(text):
    caps = {}
    for item in text.replace("\n", " ").split(";"):
        item = item.strip()
        if not item:
            continue
        span, cap = item.split(":")
        if "-" in span:
            first, last = (int(x) for x in span.split("-"))
        else:
            first = last = int(span)
        for slot in range(first, last + 1):
            caps[slot] = int(cap)
    return caps


def check(path):
    faults = []
    caps = parse_capacities(CAPACITIES)
    try:
        with open(path, "rb") as f:
            raw = f.read()
    except OSError as e:
        return ["%s: cannot read (%s)" % (path, e.strerror)]
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as e:
        return ["%s: not valid UTF-8 at byte %d" % (path, e.start)]
    if "\r" in text:
        faults.append("%s: carriage returns found; use plain line feeds" % path)
    if text and not text.endswith("\n"):
        faults.append("%s: last line has no line feed" % path)
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    if len(lines) != SLOTS:
        faults.append("%s: %d lines, expected %d" % (path, len(lines), SLOTS))

    for n, line in enumerate(lines, start=1):
        where = "%s:%d" % (path, n)
        try:
            line.encode("iso-8859-1")
        except UnicodeEncodeError as e:
            faults.append("%s: character %r has no ISO-8859-1 form"
                          % (where, line[e.start]))
            continue
        # What the program keeps: trailing blanks removed, counted in letters.
        shown = line.rstrip(" ")
        size = len(shown)
        if n in caps:
            if shown == "":
                faults.append("%s: slot %d is used but empty" % (where, n))
            elif size > caps[n]:
                faults.append("%s: slot %d holds %d letters, capacity %d: %r"
                              % (where, n, size, caps[n], shown))
            elif size > LINE_LIMIT:
                faults.append("%s: %d letters, table lines hold %d"
                              % (where, size, LINE_LIMIT))
        elif n <= SLOTS and line not in ("", "-"):
            # An unused slot is empty, or "-" where it pads up to later slots.
            faults.append("%s: slot %d is not used and must stay empty"
                          % (where, n))
        if "\t" in line:
            faults.append("%s: tab character" % where)
    return faults


def self_test():
    """Run the checks on small files written to a temp dir; 0 when all behave."""
    import os
    import tempfile
    caps = parse_capacities(CAPACITIES)
    good = ["" if n not in caps else "x" for n in range(1, SLOTS + 1)]

    def faults_for(lines, tail="\n"):
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "textos.txt")
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write("\n".join(lines) + tail)
            return check(path)

    cases = []
    cases.append(("sound file", good, 0))
    # slot 2 holds 6 letters: "ESOÑÁÜ" is 6 letters (9 bytes), one more is 7.
    cases.append(("accents count once", _with(good, 2, "ESOÑÁÜ"), 0))
    cases.append(("one letter too many", _with(good, 2, "ESOÑÁÜS"), 1))
    cases.append(("trailing blanks do not count", _with(good, 2, "ESO   "), 0))
    cases.append(("no Latin-1 form", _with(good, 36, "Imprimir \u20ac"), 1))
    cases.append(("unused slot filled", _with(good, 397, "texto"), 1))
    cases.append(("used slot empty", _with(good, 13, ""), 1))
    cases.append(("line missing", good[:-1], 1))
    cases.append(("line too many", good + ["extra"], 1))
    failed = 0
    for name, lines, expected in cases:
        got = len(faults_for(lines))
        if got != expected:
            print("self-test %s: %d fault(s), expected %d" % (name, got, expected))
            failed += 1
    if not faults_for(good, tail=""):
        print("self-test missing final line feed: not reported")
        failed += 1
    print("self-test: %d case(s) failed" % failed)
    return 1 if failed else 0


def _with(lines, slot, text):
    copy = list(lines)
    copy[slot - 1] = text
    return copy


def main(argv):
    if len(argv) > 1 and argv[1] == "--self-test":
        return self_test()
    path = argv[1] if len(argv) > 1 else "datasrc/textos.txt"
    faults = check(path)
    for fault in faults:
        print(fault)
    if faults:
        print("%d fault(s)" % len(faults))
        return 1
    print("%s: %d slots checked, all within capacity" % (path, SLOTS))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
