#!/usr/bin/env bash
# Usage: demo_files_test.sh SOURCE_ROOT. The demo's sample result files of the banks, read
# into a demo database twice as the result windows send them (every line whole to the
# window's function): the second reading records nothing and every line of it is passed
# over; the demo's applicant bill file names each billing key once and holds no paid
# line; and the track bills carry the catalogue's form fee. Runs on the test cluster that
# scripts/test starts.
set -uo pipefail
root=$1
. "$root/tests/support/testcluster.sh"
db=demo_files_$$
own_database "$db"
"$root/sql/load" "$db" demo || { echo "FAIL: loading the demo"; exit 1; }
fail=0

# The answers of every line of FILE sent to FUNCTION, one per line ("<taken>" for '').
answers() {
  local file=$1 function=$2 line
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    printf 'select coalesce(nullif(%s($demo$%s$demo$), %s), %s);\n' "$function" "$line" "''" "'<taken>'"
  done <"$file" | psql -d "$db" -tA
}

for pair in "SPC_BNI_HASIL.csv:fn_spc_import:t_spc_bni_import" \
            "HERREGISTRASI_MANDIRI.csv:fn_spc_mandiri_herregistrasi_import:t_bankmandiri_import_csv_herregistrasi"; do
  IFS=: read -r name function table <<<"$pair"
  file=$root/sql/demo/files/$name
  first=$(answers "$file" "$function") || { echo "FAIL: $name raised"; fail=1; continue; }
  if ! grep -qx '<taken>' <<<"$first"; then
    echo "FAIL: $name: the first reading recorded nothing:"; echo "$first"; fail=1
  fi
  if grep -qv '^DILEWATI\|^<taken>$' <<<"$first"; then
    echo "FAIL: $name: lines refused:"; echo "$first"; fail=1
  fi
  before=$(psql -d "$db" -tA -c "select count(*) from $table")
  second=$(answers "$file" "$function") || { echo "FAIL: $name raised the second time"; fail=1; continue; }
  after=$(psql -d "$db" -tA -c "select count(*) from $table")
  if [ "$before" != "$after" ] || grep -qv '^DILEWATI' <<<"$second"; then
    echo "FAIL: $name: the second reading recorded something ($before -> $after):"; echo "$second"; fail=1
  fi
done

# A registration run after both readings, then the files again and a second run: nothing more.
processed() {
  psql -d "$db" -tA -c "select (select count(*) from t_spc_bni_import where f_proceed = '1') || '/' ||
                               (select count(*) from t_bankmandiri_import_csv_herregistrasi where f_statusproses = 'Y') || '/' ||
                               (select count(*) from t_keuangan where f_statuslunas = 1)"
}
run() {
  psql -d "$db" -tA -c "select fn_registrasi_mahasiswa_spc();
                        select fn_registrasi_mahasiswa_bankmandiri(f_thakad, f_semester) from t_periodeaktif
                         where f_programpendidikan = 'A'" >/dev/null
}
run
once=$(processed)
answers "$root/sql/demo/files/SPC_BNI_HASIL.csv" fn_spc_import >/dev/null
answers "$root/sql/demo/files/HERREGISTRASI_MANDIRI.csv" fn_spc_mandiri_herregistrasi_import >/dev/null
run
if [ "$(processed)" != "$once" ]; then
  echo "FAIL: reading the files again posted payments: $once -> $(processed)"; fail=1
fi

# The applicant bill file of every year, track and place names each key once.
dups=$(psql -d "$db" -tA -c "select angkatan || ' ' || kunci from (select f_angkatan as angkatan,
                                     f_nomorkwitansi || f_kode as kunci from v_keuangancamaru) k
                              group by angkatan, kunci having count(*) > 1") || { echo "FAIL: the key query"; fail=1; }
bills=$(psql -d "$db" -tA -c "select count(*) from v_keuangancamaru")
if [ "${bills:-0}" -eq 0 ]; then
  echo "FAIL: the demo has no applicant bill lines to check"; fail=1
fi
if [ -n "$dups" ]; then
  echo "FAIL: billing keys named twice in the demo's bill file:"; echo "$dups"; fail=1
fi
# The demo has paid applicant lines with a billing key, and its bill file offers none of them.
paid=$(psql -d "$db" -tA -c "select count(*) from v_keuangancamaru_bayar
                             where coalesce(f_nomorkwitansi, '') <> '' and f_statuslunas = 'Y'")
if [ "${paid:-0}" -eq 0 ]; then
  echo "FAIL: the demo has no paid applicant bill line to leave out"; fail=1
fi
offered=$(psql -d "$db" -tA -c "select f_nomorkwitansi || f_kode from v_keuangancamaru where f_statuslunas = 'Y'")
if [ -n "$offered" ]; then
  echo "FAIL: paid lines in the demo's applicant bill file:"; echo "$offered"; fail=1
fi

# The host-to-host payments of the demo: the JSP applicant the bank paid is re-registered on
# the bank's date, and the refund list shows a payment that paid nothing.
agus=$(psql -d "$db" -tA -c "select m.f_statusdaftarulang || ' ' || (m.f_tgldaftarulang = p.waktu_transaksi_bank::date)
                             from t_mahasiswabaru m join pembayaran p on p.id_record_tagihan = 'JSP-2027-42'
                            where fn_idtagihancamaru(m.f_jalurmasuk, m.f_angkatan, m.f_mahasiswabaru_id) = 'JSP-2027-42'")
if [ "$agus" != "1 true" ]; then
  echo "FAIL: the applicant of JSP-2027-42, paid at the bank, is not re-registered on its date: '$agus'"; fail=1
fi
refunds=$(psql -d "$db" -tA -c "select count(*) from v_h2h_kelebihanbayar where f_nominal > 0")
if [ "${refunds:-0}" -eq 0 ]; then
  echo "FAIL: the demo lists no host-to-host payment to refund"; fail=1
fi

# The form fee (fee type 17) is in the demo's catalogue, and every track of the track-bill
# windows has an accepted applicant whose "FORMULIR" reads it; the DOV bill file's form
# slot carries what is open of it.
forms=$(psql -d "$db" -tA -c "select fn_jeniskeuangan(17) || ' ' || coalesce(string_agg(distinct f_jalurmasuk, ''
                                 order by f_jalurmasuk), '')
                              from t_mahasiswabaru
                             where f_progditerima is not null and fn_tagihancamaru(f_mahasiswabaru_id, 17) > 0
                               and f_jalurmasuk in ('A', 'B', 'C', 'G', 'H', 'O')")
if [ "$forms" != "FORMULIR ABCGHO" ]; then
  echo "FAIL: the form fee of the track bills, by track: '$forms' (want 'FORMULIR ABCGHO')"; fail=1
fi
dov=$(psql -d "$db" -tA -c "select count(*) from t_mahasiswabaru where f_jalurmasuk = 'C' and f_progditerima is not null
                              and fn_sisatagihancamaru(f_mahasiswabaru_id, 17) > 0")
if [ "${dov:-0}" -eq 0 ]; then
  echo "FAIL: no DOV bill of the demo has a form amount open"; fail=1
fi
exit $fail
