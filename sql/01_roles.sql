-- Who may do what in the academic database. Each role below holds only what its work needs;
-- the schema's objects belong to the administrator who loads sql/ (a superuser), and no
-- other role creates anything in the schema public, so nothing there runs but our own code.
--
-- - tarvelo_program (no login): the program's rights, held by the login role that every
--   workstation's settings file names (scripts/run grants it to the demo's). It reads and
--   writes the rows of every table of public (select, insert, update, delete) and uses
--   their sequences; it creates nothing in public and owns neither the database nor the
--   schema (sql/99_rights.sql). It alone reads the students' password key (the schema
--   rahasia, sql/65_history.sql).
--   Of what records a bank's money it writes only a host-to-host payment's bill and status
--   (moving and opening it), and a statement's rows through their validations, deleting
--   none.
-- - artajasa (login): the bank connector (sql/92_bank.sql). It reads the bills (tagihan,
--   detil_tagihan) and writes only their describing columns, never who a bill is for, what
--   it holds or whether it is active again once withdrawn; it records payments
--   (pembayaran, detil_pembayaran) and writes all of a payment but its key and its bill.
--   It writes no bill line itself.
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
-- - tarvelo_fotoweb (no login): owns the definer function fn_bacafotounggahan,
--   which reads one uploaded photo of the web front end from the server's upload folder;
--   it is a member of pg_read_server_files for that and holds no table at all. The photo
--   import (fn_importfotoregistrasi) runs as its caller and stores what it read
--   (sql/82_web.sql).
-- A definer function has search_path pg_catalog, pg_temp and names our objects
-- with their schema; tests/sql/roles_test.cpp checks every one of them against this list.
-- Nothing in the database belongs to a role this list does not name but the administrator:
-- sql/load refuses to load over a database where anything does (sql/boundary.sql).
do $$
declare
  r text;
begin
  foreach r in array array['tarvelo_program', 'tarvelo_h2h', 'tarvelo_fotoweb'] loop
    if not exists (select 1 from pg_roles where rolname = r) then
      execute format('create role %I nologin', r);
    end if;
  end loop;
  -- The connector logs in; its password is set by the administrator, never here.
  if not exists (select 1 from pg_roles where rolname = 'artajasa') then
    create role artajasa login;
  end if;
end
$$;
grant pg_read_server_files to tarvelo_fotoweb;

-- Only the schema's owner creates in it, on a database of any age (a cluster before
-- PostgreSQL 15 lets every role create in public).
revoke create on schema public from public;
grant usage on schema public to tarvelo_program, artajasa, tarvelo_h2h;

-- No workstation makes a temporary object: a session's own tables come before public's in
-- every search, and through the pooler a server session passes from one workstation to
-- the next, so one workstation's temporary t_keuangan would take another's payments. The
-- program makes none; the administrator who loads sql/ still may.
do $$
begin
  execute format('revoke temporary on database %I from public, tarvelo_program, artajasa', current_database());
end
$$;
