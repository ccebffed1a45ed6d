#!/usr/bin/env bash
# Usage: demo_reload_test.sh SOURCE_ROOT. scripts/run loads the schema and the demo data at
# every start. The demo gives the windows what they need, its answer-sheet file is what its
# applicants wrote, and loading again works and changes nothing an operator changed since:
# the demo rows are put in once. Runs on the test cluster that scripts/test starts.
set -uo pipefail
root=$1
. "$root/tests/support/testcluster.sh"
db=demo_reload_$$
own_database "$db"
# Row counts of every table, to see that the second load adds nothing.
counts() {
  psql -d "$db" -tA -c "select string_agg(format('%s=%s', relname, n), ' ' order by relname) from (
      select c.relname, (xpath('/row/n/text()', query_to_xml(format('select count(*) as n from %I', c.relname),
                                                             false, true, '')))[1]::text::bigint as n
        from pg_class c join pg_namespace s on s.oid = c.relnamespace
       where c.relkind = 'r' and s.nspname = 'public') t"
}
"$root/sql/load" "$db" demo || { echo "FAIL: the first load"; exit 1; }
# What the demo must give the windows, each a query whose answer is given.
failed=0
expect() {
  local got
  got=$(psql -d "$db" -tA -c "$2") || { echo "FAIL: $1 (query failed)"; failed=1; return; }
  [ "$got" = "$3" ] || { echo "FAIL: $1: got '$got', expected '$3'"; failed=1; }
}
expect "every student number fits the ten-character number fields" \
  "select count(*) from t_mahasiswa where char_length(f_nim) > 10" 0
# The advisor window takes nine characters, the user dialog fifteen, the staff dialog twenty.
expect "every staff number fits every NIP field, so each member of staff can be given an account" \
  "select string_agg(f_namapegawai, ', ') from t_pegawai where f_pegawai_id <> 0 and char_length(f_nip) > 9" ""
expect "every account of a member of staff is named by the staff number" \
  "select count(*) from t_password p join t_pegawai g on g.f_pegawai_id = p.f_user_id
    where p.f_username <> 'admin' and p.f_username <> g.f_nip" 0
expect "every group but the supervisors' has a demo account" \
  "select string_agg(o.f_otoritas, ', ') from t_otoritas o where o.f_otoritas_id <> 4
      and not exists (select 1 from t_otoritasuser u where u.f_otoritas_id = o.f_otoritas_id)" ""
expect "every class weighs its task, mid-term and final marks" \
  "select count(*) from t_jadwal where least(f_bobottugas, f_bobotuts, f_bobotuas) = 0
      or f_bobottugas + f_bobotuts + f_bobotuas <> 100" 0
expect "every programme's admission code names an admission programme" \
  "select count(*) from v_progdi v where v.f_kodepmb <> '' and not exists (select 1 from t_progdipmb p
     where p.f_kelompokstudi = v.f_kelompokstudi and p.f_kodepmb = v.f_kodepmb)" 0
expect "the applicants of the test room are ranked" \
  "select count(*) from t_camaru where f_noujian <> '' and f_totalnilaiujian is not null
     and f_pilihan_satu <> '' and f_rangking_satu = 0" 0
expect "a building's name reads once on the seat cards" \
  "select count(*) from t_gedung where f_kodegedung like 'GEDUNG %'" 0
expect "the online programmes' morning column holds informatics as a morning programme" \
  "select string_agg(distinct v.f_waktukuliah_id, ',') from t_web_progdi w join v_progdi v on v.f_progdi_id = w.f_progdi_id
    where w.f_namaprogdi = 'TEKNIK INFORMATIKA'" A
expect "the admission cohort is the year the web-track windows open on" \
  "select f_angkatanpmb = extract(year from current_date)::int + 1 from t_utility" t
expect "the first admission programme of each study group has applicants who chose it" \
  "select string_agg(p.f_kodepmb || '=' || (select count(*) > 0 from t_camaru c where c.f_kelompokstudi = p.f_kelompokstudi
                       and p.f_kodepmb in (c.f_pilihan_satu, c.f_pilihan_dua, c.f_pilihan_tiga)), ',' order by p.f_kelompokstudi)
     from (select distinct on (f_kelompokstudi) f_kelompokstudi, f_kodepmb from t_progdipmb
            order by f_kelompokstudi, f_kodepmb) p" "KG=true,AK=true"
expect "the building class of the current curriculum, without marks, for package registration" \
  "select count(*) from t_mahasiswa m join t_periodeaktif p on p.f_programpendidikan = 'A'
    where m.f_progdi_id = 2 and m.f_kurikulum = '2022' and m.f_angkatan = '2026'
      and fn_kelasmahasiswa(m.f_mahasiswa_id, p.f_thakad, p.f_semester::smallint) = 'A'
      and fn_jumlahentrinilai(m.f_mahasiswa_id, p.f_thakad, p.f_semester::smallint, 1::smallint) = 0" 4
expect "a department has a seven-hour day" \
  "select count(*) > 0 from t_jamkuliah where f_jumlahjam = 7" t
expect "every student holds a code of each list the student editor saves" \
  "select count(*) from t_mahasiswa m where not (
      exists (select 1 from k_agama c where c.f_kode = m.f_agama)
      and exists (select 1 from k_golongandarah c where c.f_kode = m.f_golongandarah)
      and exists (select 1 from k_jurusansmu c where c.f_kode = m.f_jurusansmu)
      and exists (select 1 from k_statusortu c where c.f_kode = m.f_statusortu)
      and exists (select 1 from k_jabatanortu c where c.f_kode = m.f_jabatanortu)
      and exists (select 1 from k_pekerjaanortu c where c.f_kode = m.f_pekerjaanortu)
      and exists (select 1 from k_penghasilan c where c.f_kode = m.f_penghasilanortu)
      and exists (select 1 from k_pendidikanortu c where c.f_kode = m.f_pendidikanayah)
      and exists (select 1 from k_pendidikanortu c where c.f_kode = m.f_pendidikanibu))" 0
expect "an accepted applicant whose programme is taught at his class's time holds its study programme" \
  "select count(*) from t_camaru c where c.f_kelas is not null and c.f_progdi_id is null
      and exists (select 1 from v_progdi v where v.f_kelompokstudi = c.f_kelompokstudi and v.f_kodepmb = c.f_progditerima
                     and v.f_waktukuliah_id = case when c.f_kelas in ('B', 'C') then 'B' else 'A' end)" 0
expect "no host-to-host payment is stamped after the demo was loaded" \
  "select count(*) from pembayaran p, t_demo d
    where greatest(p.waktu_transaksi, p.waktu_transaksi_bank) > d.f_tanggalmuat" 0
expect "a scored written-test applicant is left unplaced for the reserve desk to pick" \
  "select count(*) > 0 from t_camaru c join t_utility u on c.f_angkatan = u.f_angkatanpmb::text
    where c.f_jalurmasuk = 'A' and c.f_totalnilaiujian is not null and c.f_kelas is null
      and c.f_progditerima is null and c.f_statusdaftarulang in (0, 1)" t
expect "the BNI windows' first programme (the first by code of the first department) has bills for the bank" \
  "select count(*) > 0 from v_spc_export e
    where e.f_progdi_id = (select p.f_progdi_id from t_progdi p where p.f_jurusan_id = 1 order by p.f_kodeprogdi limit 1)" t
expect "the BNI import's first programme holds the bank's result lines of the active period" \
  "select count(*) > 0 from v_spc_import i join t_periodeaktif a on a.f_programpendidikan = 'A'
    where i.f_progdi_id = (select p.f_progdi_id from t_progdi p where p.f_jurusan_id = 1 order by p.f_kodeprogdi limit 1)
      and (i.f_thakad, i.f_semester) = (a.f_thakad, a.f_semester)" t
expect "the institution is in Karsapura" "select f_kota from t_badanhukum" KARSAPURA
expect "every graduate carries the lettered courses the alumni transcript prints" \
  "select string_agg(m.f_nim, ', ' order by m.f_nim) from t_mahasiswa m where m.f_statusaktif = 'L'
      and not exists (select 1 from t_transkrip t where t.f_mahasiswa_id = m.f_mahasiswa_id
                         and coalesce(t.f_nilaihuruf, '') <> '')" ""
expect "an instalment paid in part: its slip asks what is still open of it" \
  "select fn_sisacicilanmhs(9603, p.f_thakad, p.f_semester, 1::smallint, 1, 1) || '/'
       || fn_pembayaranmhs(9603, 1, p.f_thakad, p.f_semester, 1::smallint)
     from t_periodeaktif p where p.f_programpendidikan = 'A'" 400000/600000
expect "a bank payment short of its bill is in the overpayment report's short section" \
  "select string_agg(f_bank || ' ' || f_nominal || ' ' || f_sisatagihan, ',') from v_spc_kurangbayar" \
  "MANDIRI 5000000 8050000"
expect "a statement row for a bill the desk had paid is on the applicants' refund list" \
  "select string_agg(f_status, ',') from v_mutasicamaru_kelebihanbayar" "SUDAH LUNAS"
expect "a statement row naming no bill is listed as money for no bill" \
  "select string_agg(f_keterangan || ' ' || f_nominal, ',') from v_mutasicamaru_tanpatagihan" \
  "UBP 99999901 HADI SUSANTO 2750000"

expect "every sequence stands past the keys the demo rows were given, so the windows' inserts draw free ones" \
  "select string_agg(x.t, ', ' order by x.t) from (
     select format('%s.%s', k.tabel::regclass, a.attname) as t, coalesce(pg_sequence_last_value(k.urutan), 0) as n,
            (xpath('/row/m/text()', query_to_xml(format('select max(%I) as m from %s', a.attname, k.tabel::regclass),
                                                 false, true, '')))[1]::text::bigint as m
       from (select d.objid as urutan, d.refobjid as tabel, d.refobjsubid as kolom
               from pg_depend d join pg_class s on s.oid = d.objid and s.relkind = 'S'
              where d.classid = 'pg_class'::regclass and d.refclassid = 'pg_class'::regclass
                and d.refobjsubid > 0 and d.deptype in ('a', 'i')
             union
             select d.refobjid, f.adrelid, f.adnum
               from pg_depend d join pg_attrdef f on f.oid = d.objid
               join pg_class s on s.oid = d.refobjid and s.relkind = 'S'
              where d.classid = 'pg_attrdef'::regclass) k
       join pg_attribute a on (a.attrelid, a.attnum) = (k.tabel, k.kolom)) x
    where x.m > x.n" ""

# The demo's answer-sheet file, every line sent whole as the answer import sends it, for the
# study group and location the window opens on: none is refused, and each sheet gives its
# applicant the result the demo shows.
results() {
  psql -d "$db" -tA -c "select count(*) || ' ' || md5(string_agg(concat_ws(':', f_camaru_id, f_kodemateriujian_id,
                                 f_hasil, f_nilaitulis), ' ' order by f_camaru_id)) from t_hasilujiancamaru"
}
shown=$(results)
answered=$(
  while IFS= read -r line || [ -n "$line" ]; do
    printf 'select fn_konversijawabancamaru((select f_angkatanpmb::text from t_utility),
              (select min(f_kode) from t_kelompokstudi), $sheet$%s$sheet$, (select min(f_kode) from k_lokasipendaftaran));\n' \
      "${line%$'\r'}"
  done <"$root/sql/demo/files/JAWABAN_VOVU.txt" | psql -d "$db" -tA
) || { echo "FAIL: the demo's answer sheets raised an error"; failed=1; }
[ "$(grep -c . "$root/sql/demo/files/JAWABAN_VOVU.txt")" -gt 0 ] || { echo "FAIL: the answer-sheet file is empty"; failed=1; }
if grep -q . <<<"$answered"; then
  echo "FAIL: the demo's answer sheets refused:"; grep . <<<"$answered"; failed=1
fi
[ "$(results)" = "$shown" ] || { echo "FAIL: the demo's answer sheets change the results the demo shows"; failed=1; }

# What an operator changes between two loads, each with the query that shows it and the
# answer it gives while the change stands.
names=() checks=() answers=()
change() {
  psql -d "$db" -tA -c "$2" >/dev/null || { echo "FAIL: $1 (the change failed)"; failed=1; return; }
  names+=("$1") checks+=("$3") answers+=("$4")
  expect "$1" "$3" "$4"
}
change "a withdrawn right" "select fn_menu_edit(7, '2', 0)" "select fn_menu(7, '2')" 0
change "a right withdrawn from the administrators" "select fn_menu_edit(1, '9_8_1', 0)" "select fn_menu(1, '9_8_1')" 0
change "an account taken out of a group" \
  "delete from t_otoritasuser where (f_password_id, f_otoritas_id) = (2, 5)" \
  "select count(*) from t_otoritasuser where (f_password_id, f_otoritas_id) = (2, 5)" 0
change "a deleted academic title" "delete from t_gelar where f_kodegelar = 'Prof.'" \
  "select count(*) from t_gelar where f_kodegelar = 'Prof.'" 0
change "a renamed department" "update t_jurusan set f_namajurusan = 'TEKNIK SIPIL TERAPAN' where f_jurusan_id = 1" \
  "select f_namajurusan from t_jurusan where f_jurusan_id = 1" "TEKNIK SIPIL TERAPAN"
change "informatics moved to the evening" "update t_jurusan set f_waktukuliah_id = 2 where f_jurusan_id = 6" \
  "select f_waktukuliah_id from t_jurusan where f_jurusan_id = 6" 2
change "a student's advisor cleared" "update t_mahasiswa set f_dosenpa = null where f_mahasiswa_id = 1" \
  "select count(f_dosenpa) from t_mahasiswa where f_mahasiswa_id = 1" 0
change "a class weighed on its final exam alone" \
  "update t_jadwal set f_bobottugas = 0, f_bobotuts = 0, f_bobotuas = 100 where f_jadwal_id = 1" \
  "select concat_ws('/', f_bobottugas, f_bobotuts, f_bobotuas) from t_jadwal where f_jadwal_id = 1" 0/0/100
[ "$failed" = 0 ] || exit 1

first=$(counts)
"$root/sql/load" "$db" demo || { echo "FAIL: loading the demo again"; exit 1; }
second=$(counts)
if [ "$first" != "$second" ]; then
  echo "FAIL: the second load changed the demo rows:"
  diff <(tr ' ' '\n' <<<"$first") <(tr ' ' '\n' <<<"$second")
  failed=1
fi
for i in "${!names[@]}"; do
  expect "${names[$i]} stays after loading again" "${checks[$i]}" "${answers[$i]}"
done
exit "$failed"
