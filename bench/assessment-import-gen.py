#!/usr/bin/env python3
"""Writes a file of physical assessments for the import benchmark.

   bench/assessment-import-gen.py <file> [rows]

Rows of the demo's four members (S00001..S00004), each on its own day, with
the columns the benchmark maps: dates, weight with a decimal comma, height
in centimetres, body fat, waist, hip, blood pressure and a skinfold.
"""
import random
import sys
from datetime import date, timedelta


def main():
    path = sys.argv[1]
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
    rnd = random.Random(71)
    start = date(1990, 1, 1)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write("Codigo;Data;Proxima;Peso;Altura;Gordura;Cintura;Anca;Tensao;Pregas\r\n")
        for i in range(rows):
            day = start + timedelta(days=i // 4)
            nxt = day + timedelta(days=90)
            f.write("S%05d;%s;%s;%d,%d;%d;%d,%d;%d;%d;%d;%d\r\n" % (
                1 + i % 4, day.strftime("%d/%m/%Y"), nxt.strftime("%d/%m/%Y"),
                rnd.randint(50, 110), rnd.randint(0, 9), rnd.randint(150, 200),
                rnd.randint(8, 35), rnd.randint(0, 9), rnd.randint(60, 120),
                rnd.randint(80, 130), rnd.randint(100, 160), rnd.randint(4, 40)))


if __name__ == "__main__":
    main()
