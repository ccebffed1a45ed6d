-- Who may do what in the academic database, declared once: the views of the schema peran
-- below name every right each role of ours holds (on the database, each schema, table,
-- column, sequence and function, and its memberships), what each may own, the default
-- privileges an administrator may add and the triggers of our tables; no setting of the
-- database or of a role that acts in it applies (only an older installation's students'
-- key, which sql/65_history.sql moves), and no role of ours holds a right on a parameter
-- or a tablespace. The schema's objects belong to the administrator who loads sql/ (a
-- superuser), and the schema holds nothing else (sql/load).
-- sql/load makes an installation match the declaration: it takes back every right beyond
-- it, from public and from every role, refuses to load while anything else beyond it is
-- there (sql/boundary.sql names each with the statement that removes it), and grants the
-- rights declared (sql/99_rights.sql). tests/sql/roles_test.cpp compares the whole
-- catalogue with it.
--
-- - tarvelo_program (no login): the program's rights, held by the login role that every
--   workstation's settings file names (scripts/run grants it to the demo's). It reads and
--   writes the rows of every table of public (select, insert, update, delete), reads
--   every sequence and draws numbers (usage) only from those of the tables it inserts into
--   (it never moves one, nor writes a key one gives; it writes no view); it creates nothing
--   and owns nothing but the photos (large objects, sql/99_rights.sql). It alone reads the
--   students' password key (the schema rahasia, sql/65_history.sql).
--   Of what records a bank's money it writes only a host-to-host payment's bill and status
--   (moving and opening it), a statement's rows through their validations, deleting none,
--   and the result lines of the BNI and Mandiri files as they are recorded: every column
--   but what a run does with the line (f_proceed, f_statusproses, f_dibayar,
--   f_dikembalikan), so a line goes in unprocessed; the lines a bank's run paid
--   (t_keuanganbank) and what a run did with a result line are the runs'.
-- - artajasa (login): the bank connector (sql/92_bank.sql). It reads the bills (tagihan,
--   detil_tagihan) and writes only their describing columns, never who a bill is for, what
--   it holds or whether it is active again once withdrawn; it records payments
--   (pembayaran, detil_pembayaran): it inserts every column of a payment and of its detail
--   lines but their keys, and updates all of a payment but its key and its bill and all of
--   a detail line but its key. It writes no bill line itself and owns nothing.
-- - tarvelo_h2h (no login): owns the definer functions that post a host-to-host
--   payment: fn_pembayaranh2h_posting (the trigger of the connector's insert),
--   fn_pembayaranh2h_pindah (the trigger of a payment moved to another bill by the
--   office) and fn_postingpembayaranh2h (the posting itself, which no role may call). The
--   connector may not write the lines and items a payment pays, so these run as
--   tarvelo_h2h, which reads the bills, payments, students
--   and applicants it needs, locks the person whose lines a bill carries, and writes only
--   the paid columns of t_keuangan and t_keuanganmahasiswabaru, the re-registration mark
--   of t_mahasiswabaru and what became of each payment (t_pembayaranh2h,
--   t_pembayaranh2h_baris) (sql/92_bank.sql).
-- - tarvelo_bank (no login): owns the definer functions of the runs that take a bank's
--   money from its result files, fn_registrasi_mahasiswa_spc (BNI) and
--   fn_registrasi_mahasiswa_bankmandiri (Bank Mandiri), which only the program's role may
--   call. It reads the tables of public, locks the student, writes the paid columns of his
--   bill lines and his period's status, what became of each result line, and the lines
--   each payment paid (t_keuanganbank), so no workstation erases a bank's payment and
--   then undoes the line it paid (sql/96_spc.sql).
-- - tarvelo_daftarweb (no login): owns the definer function fn_konsolidasiregistrasiweb,
--   which copies the cohort's active web registrations not yet among the applicants into
--   t_camaru under their web ids, and which only the program's role may call. It reads the
--   web registrations, the applicants of both kinds and where the applicants' sequence
--   stands, and inserts the applicants it copies, their key too: the one key a role of ours
--   writes, and only the id the sequence gave a web registration (sql/82_web.sql).
-- - tarvelo_fotoweb (no login): owns the definer function fn_bacafotounggahan,
--   which reads one uploaded photo of the web front end from the server's upload folder;
--   it is a member of pg_read_server_files for that and holds no table at all. The photo
--   import (fn_importfotoregistrasi) runs as its caller and stores what it read
--   (sql/82_web.sql).
-- No role of ours inserts or updates a key a sequence gives (an identity column, or one
-- whose default draws from a sequence): whatever a role writes of such a table, it writes
-- every column but those keys (column by column), so the sequence alone hands each out.
-- The keys are read from the catalogue, one list for every role (kunci, in peran.hak); a
-- key a definer function copies from where its sequence gave it is named with that
-- function's owner (kuncidefiner), and no other role holds it. tests/sql/keys_test.cpp
-- holds every role's rights on every such column.
--
-- A definer function has search_path pg_catalog, pg_temp and names our objects
-- with their schema, or calls ours through a function that fixes its own path to
-- pg_catalog, public, pg_temp; tests/sql/roles_test.cpp checks every one of them against
-- this list.
--
-- This file runs first, also inside the check that precedes every load: it makes the roles
-- and the declaration and grants nothing.
do $$
declare
  r text;
begin
  foreach r in array array['tarvelo_program', 'tarvelo_h2h', 'tarvelo_fotoweb', 'tarvelo_bank', 'tarvelo_daftarweb'] loop
    if not exists (select 1 from pg_catalog.pg_roles where rolname = r) then
      execute pg_catalog.format('create role %I nologin', r);
    end if;
  end loop;
  -- The connector logs in; its password is set by the administrator, never here.
  if not exists (select 1 from pg_catalog.pg_roles where rolname = 'artajasa') then
    create role artajasa login;
  end if;
end
$$;

-- The declaration is the administrator's: no other role uses the schema.
create schema if not exists peran;

-- The roles of ours.
create or replace view peran.peran (peran, login) as
values ('tarvelo_program'::text, false), ('artajasa', true), ('tarvelo_h2h', false), ('tarvelo_bank', false),
       ('tarvelo_fotoweb', false), ('tarvelo_daftarweb', false);

-- What a role of ours may own: the functions the load makes for it (classid, objid: the
-- catalogue and the row that hold the object). The program's role owns the photos too
-- (large objects, whoever stored them); nothing else of any role but the administrator's
-- may be in the database (sql/boundary.sql).
create or replace view peran.milik (peran, classid, objid) as
select m.peran, 'pg_catalog.pg_proc'::pg_catalog.regclass, f.oid
  from (values ('tarvelo_h2h'::text, 'public.fn_postingpembayaranh2h(integer)'::text),
               ('tarvelo_h2h', 'public.fn_pembayaranh2h_posting()'),
               ('tarvelo_h2h', 'public.fn_pembayaranh2h_pindah()'),
               ('tarvelo_bank', 'public.fn_registrasi_mahasiswa_spc()'),
               ('tarvelo_bank', 'public.fn_registrasi_mahasiswa_bankmandiri(text, smallint)'),
               ('tarvelo_fotoweb', 'public.fn_bacafotounggahan(text)'),
               ('tarvelo_daftarweb', 'public.fn_konsolidasiregistrasiweb(text)')) m (peran, fungsi)
  join pg_catalog.pg_proc f on f.oid = pg_catalog.to_regprocedure(m.fungsi);

-- Every right a role holds in this database, one row per right: the role ('public' for
-- every role), the object as pg_catalog addresses it (classid, objid, objsubid: a column's
-- number, else 0) and the privilege as aclexplode names it. A role's membership in
-- another is the row (pg_authid, the other role, 0, MEMBER). Nothing is held with grant
-- option. The objects' owners hold what owning gives them and are not listed.
create or replace view peran.hak (peran, classid, objid, objsubid, hak) as
with tabel as (
  select c.oid, c.relname::text as nama, c.relkind
    from pg_catalog.pg_class c
   where c.relnamespace = 'public'::pg_catalog.regnamespace and c.relkind in ('r', 'p', 'v', 'm', 'f', 'S')
), bank (nama, hak) as (
  -- the tables that record a bank's money, and what the program does with each
  values ('pembayaran'::text, array['SELECT']), ('detil_pembayaran', array['SELECT']),
         ('t_pembayaranh2h', array['SELECT']), ('t_pembayaranh2h_baris', array['SELECT']),
         ('t_keuanganbank', array['SELECT']),
         ('t_spc_bni_import', array['SELECT']),
         ('t_bankmandiri_import_csv_herregistrasi', array['SELECT']),
         ('t_mutasibankcamaru', array['SELECT', 'INSERT', 'UPDATE']),
         -- the demo's mark, the load's alone
         ('t_demo', array[]::text[])
), kolom (peran, tabel, kolom, hak) as (
  values
    -- the program moves a host-to-host payment to another bill and opens it
    ('tarvelo_program'::text, 'pembayaran'::text, array['id_record_tagihan', 'status_pembayaran'], 'UPDATE'::text),
    ('artajasa', 'tagihan', array['is_tagihan_aktif', 'waktu_berlaku', 'waktu_berakhir', 'urutan_antrian',
                                  'pembayaran_atau_voucher', 'voucher_nama', 'voucher_nama_fakultas',
                                  'voucher_nama_prodi', 'voucher_nama_periode'], 'UPDATE'),
    ('artajasa', 'detil_tagihan', array['label_jenis_biaya', 'label_jenis_biaya_panjang'], 'UPDATE'),
    ('artajasa', 'pembayaran', array['waktu_transaksi', 'nomor_pembayaran', 'kode_unik_transaksi_bank',
                                     'waktu_transaksi_bank', 'kode_bank', 'kanal_bayar_bank', 'kode_terminal_bank',
                                     'total_nilai_pembayaran', 'status_pembayaran', 'id_record_rekonsiliasi',
                                     'id_record_settlement', 'billref', 'metode_pembayaran', 'catatan', 'key_val_1',
                                     'key_val_2', 'key_val_3', 'key_val_4', 'key_val_5'], 'UPDATE'),
    -- a student's row is locked "for no key update", which asks for the right to update
    -- one of its columns; neither posting updates any
    ('tarvelo_h2h', 't_mahasiswa', array['f_ipk'], 'UPDATE'),
    ('tarvelo_h2h', 't_keuangan', array['f_statuslunas', 'f_statuskirim', 'f_tanggal', 'f_lokasibayar',
                                        'f_nomorbukti', 'f_userupdate', 'f_komputer', 'f_tanggalupdate'], 'UPDATE'),
    ('tarvelo_h2h', 't_keuanganmahasiswabaru', array['f_jumlahbayar', 'f_statuslunas', 'f_tanggalbayar',
                                                     'f_username', 'f_komputer', 'f_tanggalupdate'], 'UPDATE'),
    ('tarvelo_h2h', 't_mahasiswabaru', array['f_statusdaftarulang', 'f_tgldaftarulang'], 'UPDATE'),
    ('tarvelo_bank', 't_mahasiswa', array['f_ipk'], 'UPDATE'),
    ('tarvelo_bank', 't_keuangan', array['f_statuslunas', 'f_statuskirim', 'f_tanggal', 'f_lokasibayar',
                                         'f_nomorbukti', 'f_userupdate', 'f_komputer', 'f_tanggalupdate'], 'UPDATE'),
    ('tarvelo_bank', 't_mahasiswahistori', array['f_statusaktif'], 'UPDATE'),
    ('tarvelo_bank', 't_spc_bni_import', array['f_proceed', 'f_dibayar', 'f_dikembalikan'], 'UPDATE'),
    ('tarvelo_bank', 't_bankmandiri_import_csv_herregistrasi', array['f_statusproses', 'f_dibayar',
                                                                    'f_dikembalikan'], 'UPDATE')
), kolomkecuali (tabel, kecuali, hak) as (
  -- the program's right on every column of a table but those named: it records a bank's
  -- result line as it stands in the file, never what a run did with it
  values ('t_spc_bni_import'::text, array['f_proceed', 'f_dibayar', 'f_dikembalikan'], 'INSERT'::text),
         ('t_bankmandiri_import_csv_herregistrasi', array['f_statusproses', 'f_dibayar', 'f_dikembalikan'], 'INSERT')
), urutan (urutan, tabel) as (
  -- each sequence of public and the tables whose keys it numbers: an identity or a serial
  -- column's own, or one a column's default draws from
  select d.objid, d.refobjid
    from pg_catalog.pg_depend d
   where d.classid = 'pg_catalog.pg_class'::pg_catalog.regclass and d.refclassid = 'pg_catalog.pg_class'::pg_catalog.regclass
     and d.refobjsubid > 0 and d.deptype in ('a', 'i')
  union
  select d.refobjid, a.adrelid
    from pg_catalog.pg_depend d join pg_catalog.pg_attrdef a on a.oid = d.objid
   where d.classid = 'pg_catalog.pg_attrdef'::pg_catalog.regclass and d.refclassid = 'pg_catalog.pg_class'::pg_catalog.regclass
), kunci (tabel, attnum) as (
  -- the keys a sequence gives: each column of a table that is an identity or a serial, or
  -- whose default draws from a sequence
  select d.refobjid, d.refobjsubid
    from pg_catalog.pg_depend d join pg_catalog.pg_class s on s.oid = d.objid and s.relkind = 'S'
   where d.classid = 'pg_catalog.pg_class'::pg_catalog.regclass and d.refclassid = 'pg_catalog.pg_class'::pg_catalog.regclass
     and d.refobjsubid > 0 and d.deptype in ('a', 'i')
  union
  select a.adrelid, a.adnum
    from pg_catalog.pg_depend d
    join pg_catalog.pg_attrdef a on a.oid = d.objid
    join pg_catalog.pg_class s on s.oid = d.refobjid and s.relkind = 'S'
   where d.classid = 'pg_catalog.pg_attrdef'::pg_catalog.regclass and d.refclassid = 'pg_catalog.pg_class'::pg_catalog.regclass
), kuncidefiner (peran, tabel, kolom, hak) as (
  -- the keys a definer function writes, each one its sequence handed out, and the function's
  -- owner: an applicant consolidated from the web keeps his web registration's id
  -- (fn_konsolidasiregistrasiweb), and t_camaru refuses one past where the applicants'
  -- sequence stands (sql/80_admission.sql)
  values ('tarvelo_daftarweb'::text, 't_camaru'::text, 'f_camaru_id'::text, 'INSERT'::text)
), program (tabel, nama, hak, kecuali) as (
  -- what the program does with each table and view of public, and the columns it leaves out:
  -- it reads every one and writes every table but those of a bank's money, whose rights the
  -- list above names; it writes no view, since a view writes its table as the view's owner,
  -- past a right its columns withhold
  select t.oid, t.nama, h, array[]::text[]
    from tabel t cross join pg_catalog.unnest(array['SELECT', 'INSERT', 'UPDATE', 'DELETE']) h
   where t.relkind not in ('S', 'v', 'm') and t.nama not in (select nama from bank)
  union all
  select t.oid, t.nama, 'SELECT', array[]::text[] from tabel t where t.relkind in ('v', 'm')
  union all
  select t.oid, t.nama, h, array[]::text[]
    from tabel t join bank b on b.nama = t.nama cross join pg_catalog.unnest(b.hak) h
   where t.relkind <> 'S'
  union all
  select t.oid, t.nama, k.hak, k.kecuali from kolomkecuali k join tabel t on t.nama = k.tabel
), tabelhak (peran, tabel, hak) as (
  values ('artajasa'::text, 'tagihan'::text, array['SELECT']), ('artajasa', 'detil_tagihan', array['SELECT']),
         ('artajasa', 'pembayaran', array['SELECT', 'INSERT']),
         ('artajasa', 'detil_pembayaran', array['SELECT', 'INSERT', 'UPDATE']),
         ('tarvelo_h2h', 'tagihan', array['SELECT']), ('tarvelo_h2h', 'detil_tagihan', array['SELECT']),
         ('tarvelo_h2h', 'pembayaran', array['SELECT']), ('tarvelo_h2h', 'k_lokasibayar', array['SELECT']),
         ('tarvelo_h2h', 't_mahasiswa', array['SELECT']), ('tarvelo_h2h', 't_mahasiswabaru', array['SELECT']),
         ('tarvelo_h2h', 't_keuangan', array['SELECT']), ('tarvelo_h2h', 't_keuanganmahasiswabaru', array['SELECT']),
         ('tarvelo_h2h', 't_pembayaranh2h', array['SELECT', 'INSERT', 'UPDATE', 'DELETE']),
         ('tarvelo_h2h', 't_pembayaranh2h_baris', array['SELECT', 'INSERT']),
         ('tarvelo_bank', 't_mahasiswahistori', array['INSERT']),
         ('tarvelo_bank', 't_keuanganbank', array['INSERT']),
         ('tarvelo_daftarweb', 'web_registrasi', array['SELECT']), ('tarvelo_daftarweb', 't_mahasiswabaru', array['SELECT']),
         ('tarvelo_daftarweb', 't_camaru', array['SELECT', 'INSERT']),
         -- where the sequence stands, which t_camaru's insert asks (sql/80_admission.sql)
         ('tarvelo_daftarweb', 'seq_camaru_id', array['SELECT'])
), tabelperan (peran, tabel, nama, hak, kecuali) as (
  -- what each role does with each table whole, and the columns it leaves out
  select 'tarvelo_program'::text, p.tabel, p.nama, p.hak, p.kecuali from program p
  union all
  select h.peran, t.oid, t.nama, x, array[]::text[]
    from tabelhak h join tabel t on t.nama = h.tabel cross join pg_catalog.unnest(h.hak) x
), fungsi (peran, fungsi) as (
  -- the functions of public that not every role runs, and who runs them (their owners run
  -- their own); every other function and procedure of public runs for every role
  values ('tarvelo_program'::text, 'public.fn_bacafotounggahan(text)'::text),
         ('tarvelo_program', 'public.fn_konsolidasiregistrasiweb(text)'),
         (null, 'public.fn_postingpembayaranh2h(integer)'),
         ('tarvelo_program', 'public.fn_registrasi_mahasiswa_spc()'),
         ('tarvelo_program', 'public.fn_registrasi_mahasiswa_bankmandiri(text, smallint)'),
         -- what the photo reader reads a file with
         ('tarvelo_fotoweb', 'pg_catalog.pg_stat_file(text, boolean)'),
         ('tarvelo_fotoweb', 'pg_catalog.pg_read_binary_file(text, bigint, bigint, boolean)')
), hak (peran, classid, objid, objsubid, hak) as (
-- the database: every role connects, and makes nothing in it, temporary objects included
-- (through the pooler a server session passes from one workstation to the next, so one
-- workstation's temporary t_keuangan would take another's payments)
select 'public'::text, 'pg_catalog.pg_database'::pg_catalog.regclass, d.oid, 0, 'CONNECT'::text
  from pg_catalog.pg_database d where d.datname = pg_catalog.current_database()
union all
-- the schemas: public is used by every role and created in by its owner alone; rahasia by
-- the program alone; peran by none
select s.peran, 'pg_catalog.pg_namespace', n.oid, 0, 'USAGE'
  from (values ('public'::text, 'public'::text), ('public', 'tarvelo_program'), ('public', 'artajasa'),
               ('public', 'tarvelo_h2h'), ('public', 'tarvelo_bank'), ('public', 'tarvelo_daftarweb'),
               ('rahasia', 'tarvelo_program')) s (skema, peran)
  join pg_catalog.pg_namespace n on n.nspname = s.skema
union all
-- every role's rights on a table whole, or on every column but those it leaves out. None
-- inserts or updates a key a sequence gives (but a definer's owner the keys it copies,
-- above): the sequence hands each out, and one it never did would meet a later draw or be
-- followed by the load past the sequence's end (peran.majukanurutan, sql/99_rights.sql)
select p.peran, 'pg_catalog.pg_class', p.tabel, 0, p.hak
  from tabelperan p
 where pg_catalog.cardinality(p.kecuali) = 0
   and not (p.hak in ('INSERT', 'UPDATE') and p.tabel in (select k.tabel from kunci k))
union all
select p.peran, 'pg_catalog.pg_class', p.tabel, a.attnum, p.hak
  from tabelperan p
  join pg_catalog.pg_attribute a on a.attrelid = p.tabel and a.attnum > 0 and not a.attisdropped
 where (pg_catalog.cardinality(p.kecuali) > 0
        or (p.hak in ('INSERT', 'UPDATE') and p.tabel in (select k.tabel from kunci k)))
   and a.attname <> all (p.kecuali)
   and (not exists (select 1 from kunci k where k.tabel = p.tabel and k.attnum = a.attnum)
        or (p.peran, p.nama, a.attname::text, p.hak) in (select x.peran, x.tabel, x.kolom, x.hak from kuncidefiner x))
union all
-- the program reads every sequence of public and moves none
select 'tarvelo_program', 'pg_catalog.pg_class', t.oid, 0, 'SELECT'
  from tabel t where t.relkind = 'S'
union all
select 'tarvelo_program', 'pg_catalog.pg_class', k.oid, 0, 'SELECT'
  from pg_catalog.pg_class k where k.oid = pg_catalog.to_regclass('rahasia.kunci_password_mhs')
union all
-- the bank's runs read every table of public
select 'tarvelo_bank', 'pg_catalog.pg_class', t.oid, 0, 'SELECT'
  from tabel t where t.relkind <> 'S' and t.nama <> 't_demo'
union all
-- the columns named, a key never among them
select k.peran, 'pg_catalog.pg_class', t.oid, a.attnum, k.hak
  from kolom k
  join tabel t on t.nama = k.tabel
  join pg_catalog.pg_attribute a on a.attrelid = t.oid and a.attname = any (k.kolom) and not a.attisdropped
 where not (k.hak in ('INSERT', 'UPDATE') and exists (select 1 from kunci x where x.tabel = t.oid and x.attnum = a.attnum))
union all
select 'public', 'pg_catalog.pg_proc', p.oid, 0, 'EXECUTE'
  from pg_catalog.pg_proc p
 where p.pronamespace = 'public'::pg_catalog.regnamespace
   and p.oid not in (select f.oid from fungsi x join pg_catalog.pg_proc f on f.oid = pg_catalog.to_regprocedure(x.fungsi))
union all
select x.peran, 'pg_catalog.pg_proc', f.oid, 0, 'EXECUTE'
  from fungsi x join pg_catalog.pg_proc f on f.oid = pg_catalog.to_regprocedure(x.fungsi)
 where x.peran is not null
union all
-- memberships: the photo reader reads the server's files
select 'tarvelo_fotoweb', 'pg_catalog.pg_authid', r.oid, 0, 'MEMBER'
  from pg_catalog.pg_roles r where r.rolname = 'pg_read_server_files'
)
select * from hak
union all
-- the program draws numbers from the sequences of the tables it inserts into, and of no
-- other (a payment's, a bank's record's, a posting's are numbered by their writers)
select distinct 'tarvelo_program', 'pg_catalog.pg_class'::pg_catalog.regclass, t.oid, 0, 'USAGE'
  from tabel t
  join urutan u on u.urutan = t.oid
  join hak h on h.objid = u.tabel and h.classid = 'pg_catalog.pg_class'::pg_catalog.regclass
 where t.relkind = 'S' and h.peran = 'tarvelo_program' and h.hak = 'INSERT';

-- The default privileges an administrator may give (a superuser's, in public): what he
-- makes later there is the program's as the load gives it the tables and sequences of
-- public. The load gives none itself.
create or replace view peran.bawaan (peran, jenis, hak) as
values ('tarvelo_program'::text, 'r'::"char", 'SELECT'::text), ('tarvelo_program', 'r', 'INSERT'),
       ('tarvelo_program', 'r', 'UPDATE'), ('tarvelo_program', 'r', 'DELETE'),
       ('tarvelo_program', 'S', 'USAGE'), ('tarvelo_program', 'S', 'SELECT');

-- The triggers of our tables (all of public), each with the function it runs (as
-- regprocedure names it): the files make these and no other, and a trigger that is not
-- here, whatever it runs, is another role's (sql/boundary.sql). The code tables and the
-- reference data that the reference windows delete from each refuse to delete a row still
-- used (sql/98_codesinuse.sql makes those from this list).
create or replace view peran.picu (tabel, pemicu, fungsi) as
values ('pembayaran'::text, 'pembayaran_pindah'::text, 'public.fn_pembayaranh2h_pindah()'::text),
       ('pembayaran', 'pembayaran_posting', 'public.fn_pembayaranh2h_posting()'),
       ('pembayaran', 'pembayaran_tetap', 'public.fn_pembayaran_tetap()'),
       ('t_camaru', 't_camaru_fotomilikprogram', 'public.fn_fotomilikprogram()'),
       ('t_camaru', 't_camaru_kunci', 'public.fn_t_camaru_kunci()'),
       ('t_camaru', 't_camaru_unlinkfoto', 'public.fn_unlinkfotocamaru()'),
       ('t_keuangan', 't_keuangan_kunci', 'public.fn_keuangan_kuncimahasiswa()'),
       ('t_keuangan', 't_keuangan_lunas', 'public.fn_keuangan_lunasbertanda()'),
       ('t_keuangan', 't_keuangan_simpanbank', 'public.fn_keuangan_simpanbank()'),
       ('t_keuangancamaru', 't_keuangancamaru_kunci', 'public.fn_kuncitagihancamaru_baris()'),
       ('t_keuangancamaru', 't_keuangancamaru_simpanbank', 'public.fn_keuangancamaru_simpanbank()'),
       ('t_keuangancamaru', 't_keuangancamaru_tidaklebih', 'public.fn_keuangancamaru_tidaklebih()'),
       ('t_keuanganmahasiswabaru', 't_keuanganmahasiswabaru_bayarh2h', 'public.fn_keuanganmahasiswabaru_bayarh2h()'),
       ('t_keuanganmahasiswabaru', 't_keuanganmahasiswabaru_kunci', 'public.fn_kuncitagihanmahasiswabaru_baris()'),
       ('t_krs', 't_krs_nilai', 'public.tg_krs_nilai()'),
       ('t_krs', 't_krs_peserta', 'public.tg_krs_peserta()'),
       ('t_mahasiswa', 't_mahasiswa_fotomilikprogram', 'public.fn_fotomilikprogram()'),
       ('t_mahasiswa', 't_mahasiswa_nim', 'public.fn_t_mahasiswa_nim()'),
       ('t_mahasiswa', 't_mahasiswa_unlinkfoto', 'public.fn_mahasiswa_unlinkfoto()'),
       ('t_mahasiswaabsensi', 't_mahasiswaabsensi_hitung', 'public.tg_mahasiswaabsensi_hitung()'),
       ('t_mahasiswabaru', 't_mahasiswabaru_simpanbayar', 'public.fn_mahasiswabaru_simpanbayar()'),
       ('t_menu', 't_menu_kodemenu', 'public.fn_t_menu_kodemenu()'),
       ('t_mutasibankcamaru', 't_mutasibankcamaru_tetap', 'public.fn_mutasibankcamaru_tetap()'),
       ('t_otoritas', 't_otoritas_hapus', 'public.fn_t_otoritas_hapus()'),
       ('t_progdi', 't_progdi_kodepmb', 'public.fn_t_progdi_kodepmb()'),
       ('t_progdipmb', 't_progdipmb_dipakai', 'public.fn_t_progdipmb_dipakai()'),
       ('t_transkrip', 't_transkrip_log', 'public.fn_transkrip_log()'),
       ('tagihan', 'tagihan_tetapditarik', 'public.fn_tagihan_tetapditarik()'),
       ('web_penjualanformulir', 'web_penjualanformulir_simpanbayar', 'public.fn_penjualanformulir_simpanbayar()'),
       ('web_registrasi', 'web_registrasi_fotomilikprogram', 'public.fn_fotomilikprogram()'),
       ('web_registrasi', 'web_registrasi_unlinkfoto', 'public.fn_unlinkfotocamaru()')
union all
select t, t || '_dipakai', 'public.fn_tolakhapusdipakai()'
  from pg_catalog.unnest(array[
         'k_jenismatakuliah', 'k_kelompokmatakuliah', 'k_kelompokmatakuliah_ikw', 'k_jeniskurikulum',
         'k_statusaktifdosen', 'k_pendidikantertinggi', 'k_ikatankerja', 'k_jabatanakademik',
         'k_jenjangstudi', 't_kelompokstudi', 'k_jurusansmu', 'k_propinsi', 'k_kodetempat',
         'k_jeniskelamin', 'k_agama', 'k_statusaktifmhs', 'k_data', 'k_pekerjaanortu', 'k_penghasilan',
         'k_pendidikanortu', 'k_akreditasi', 'k_pelaksanaupdatekurikulum', 'k_periodeupdatekurikulum',
         'k_metodeperkuliahan', 'k_metodeperkuliahansp', 'k_kabupaten', 'k_smu', 'k_pti',
         'k_pilihanuniversitas', 'k_pilihanjurusankerjasama', 'k_pilihanjenjangkerjasama',
         't_fakultas', 't_jurusan', 't_progdi', 't_ruang', 't_matakuliah', 't_pegawai', 't_kurikulum',
         't_jeniskeuangan']::text[]) t;

-- Gives every right declared on the objects there are now: sql/99_rights.sql at every load,
-- and a file that needs a role's rights while the load runs (sql/92_bank.sql).
create or replace procedure peran.berikan()
language plpgsql set search_path = pg_catalog, pg_temp as $$
declare
  r record;
  objek text;
begin
  for r in select h.peran, h.classid, h.objid, h.objsubid, h.hak from peran.hak h order by 1, 2, 3, 4, 5 loop
    if r.classid = 'pg_catalog.pg_authid'::pg_catalog.regclass then
      execute pg_catalog.format('grant %s to %I', r.objid::pg_catalog.regrole, r.peran);
      continue;
    end if;
    objek := case r.classid
      when 'pg_catalog.pg_database'::pg_catalog.regclass then
        (select pg_catalog.format('database %I', d.datname) from pg_catalog.pg_database d where d.oid = r.objid)
      when 'pg_catalog.pg_namespace'::pg_catalog.regclass then
        (select pg_catalog.format('schema %I', n.nspname) from pg_catalog.pg_namespace n where n.oid = r.objid)
      when 'pg_catalog.pg_class'::pg_catalog.regclass then
        (select pg_catalog.format('%s %I.%I', case c.relkind when 'S' then 'sequence' else 'table' end, n.nspname,
                                  c.relname)
           from pg_catalog.pg_class c join pg_catalog.pg_namespace n on n.oid = c.relnamespace where c.oid = r.objid)
      when 'pg_catalog.pg_proc'::pg_catalog.regclass then
        pg_catalog.format('routine %s', r.objid::pg_catalog.regprocedure)
    end;
    execute pg_catalog.format('grant %s%s on %s to %s', r.hak,
                              (select pg_catalog.format(' (%I)', a.attname) from pg_catalog.pg_attribute a
                                where r.objsubid <> 0 and a.attrelid = r.objid and a.attnum = r.objsubid),
                              objek, case r.peran when 'public' then 'public' else pg_catalog.quote_ident(r.peran) end);
  end loop;
end
$$;
revoke execute on procedure peran.berikan() from public;

