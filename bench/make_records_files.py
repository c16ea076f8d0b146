#!/usr/bin/env python3
"""Writes the two records files that strain the records list, each just under the 64 MiB a records
file may have, and checks that each is what its name claims before the next is written:

    short-records.csv     about 16.7 million records of one field each ("1,")
    ordinary-records.csv  838,000 records as a unit writes them: numbers, dates going back over the
                          years, times, a few dozen event texts (Windows-1252, some with accents),
                          openings and closings with currents and times, activations, plain events

    bench/make_records_files.py OUTDIR
    /usr/bin/time -f "%M KiB %e s" dorva-cli records OUTDIR/ordinary-records.csv > /dev/null
"""
import datetime
import os
import sys

LIMIT = 64 << 20
HEADER = b'Nro,Fecha,Hora,Descripcion,Tipo,Ir,Is,It,Tr,Ts,Tt,Tc,CR,'
INFORMATION = b'[Informacion Sistema]\r\nFecha=14/03/2024\r\nHora=09:30:00\r\nNro Serie=004711\r\n\r\n'
ORDINARY_COUNT = 838_000

TEXTS = [t.encode('cp1252') for t in (
    'Apertura interruptor', 'Cierre interruptor', 'Disparo protección', 'Señal Disparo_Externo',
    'Falta tensión auxiliar', 'Resorte descargado', 'Presión SF6 baja', 'Bloqueo por presión',
    'Seccionador abierto', 'Seccionador cerrado', 'Puesta a tierra cerrada', 'Carro insertado',
    'Carro extraído', 'Mando local', 'Mando remoto', 'Puesta en marcha', 'Reposición de alarmas',
    'Supervisión bobina apertura', 'Discrepancia de polos', 'Temperatura elevada')]


def ordinary_line(n):
    moment = datetime.datetime(2024, 3, 14, 9, 30) - datetime.timedelta(minutes=37 * n + n % 11)
    kind = (0, 1, 2, 7, 0, 1, 2, 2)[n % 8]
    if kind in (0, 1):
        currents = [b'%d.%d' % (10 + (n + p) % 490, n % 10) for p in range(3)]
        if n % 97 == 0:
            currents[n % 3] = b'-1'
        times = [b'255' if (n + p) % 53 == 0 else b'%d' % (30 + (n + p) % 40) for p in range(3)]
        contact = b'255' if n % 31 == 0 else b'%d' % (40 + n % 25)
        text = TEXTS[kind]
    else:
        currents = [b'%d' % (n % 2), b'0', b'0']
        times = [b'255'] * 3
        contact = b'255'
        text = TEXTS[2 + n % (len(TEXTS) - 2)]
    fields = [b'%d' % (n + 1), moment.strftime('%d/%m/%Y').encode(), moment.strftime('%H:%M:%S').encode(), text,
              b'%d' % kind] + currents + times + [contact, b'%02X' % (n % 256), b'']
    return b','.join(fields)


def write(path, lines):
    with open(path, 'wb') as f:
        f.write(INFORMATION + HEADER + b'\r\n')
        for line in lines:
            f.write(line + b'\r\n')
        f.write(b'\r\n')


def short_lines():
    count = (LIMIT - len(INFORMATION) - len(HEADER) - 4) // 4
    return (b'1,' for _ in range(count))


def record_lines(path):
    data = open(path, 'rb').read()
    assert len(data) <= LIMIT, (path, len(data))
    lines = data.split(b'\r\n')
    assert lines.count(HEADER) == 1, path
    start = lines.index(HEADER) + 1
    end = lines.index(b'', start)
    assert lines[end:] == [b'', b''], 'one empty line ends the records and the file'
    return data, lines[start:end]


def check_short(path):
    data, records = record_lines(path)
    assert len(data) > LIMIT - 16, len(data)
    assert len(records) > 16_700_000 and all(r == b'1,' for r in records), len(records)
    return len(records)


def check_ordinary(path):
    data, records = record_lines(path)
    assert len(data) > 60 << 20, len(data)
    assert len(records) == ORDINARY_COUNT, len(records)
    kinds = {}
    for r in records:
        fields = r.split(b',')
        assert len(fields) == 14 and fields[-1] == b'', r
        kinds[fields[4]] = kinds.get(fields[4], 0) + 1
    assert set(kinds) == {b'0', b'1', b'2', b'7'}, kinds
    assert len({r.split(b',')[3] for r in records}) == len(TEXTS), 'every event text is used'
    return len(records)


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, lines, check in (('short-records.csv', short_lines(), check_short),
                               ('ordinary-records.csv', (ordinary_line(n) for n in range(ORDINARY_COUNT)),
                                check_ordinary)):
        path = os.path.join(out, name)
        write(path, lines)
        print('%s: %d records, %d bytes' % (path, check(path), os.path.getsize(path)))


if __name__ == '__main__':
    main()
