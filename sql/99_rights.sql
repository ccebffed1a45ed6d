-- The program's rights (tarvelo_program, sql/01_roles.sql): the rows of every table and
-- view of public and their sequences, given again at every load so that tables added
-- since are covered. Whatever the program's login held directly before (an older
-- installation granted it everything on the schema) is the installation's to take back
-- (scripts/lib/pgcluster.sh, pg_program_role).
grant select, insert, update, delete on all tables in schema public to tarvelo_program;
grant usage, select, update on all sequences in schema public to tarvelo_program;
-- The rows that record a bank's money are the connector's and the posting's (sql/92_bank.sql).
-- Of a host-to-host payment the program writes only its bill, moving it ("Ubah ID Tagihan",
-- whose posting then runs as its own role, fn_pembayaranh2h_pindah), and its status as it
-- stands, opening it in the ledger; it reads the payments' items, what became of each
-- payment and the lines it paid. A bank statement's rows it writes through the validations
-- (fn_mutasibankcamaru), where a row that paid keeps its answer (t_mutasibankcamaru_tetap),
-- and deletes none.
revoke insert, update, delete on pembayaran, detil_pembayaran, t_pembayaranh2h, t_pembayaranh2h_baris
  from tarvelo_program;
grant update (id_record_tagihan, status_pembayaran) on pembayaran to tarvelo_program;
revoke delete on t_mutasibankcamaru from tarvelo_program;

-- Every photo (a large object) belongs to tarvelo_program, also those an older installation's
-- logins or the administrator stored before the photos' triggers gave each new one to it
-- (fn_fotomilikprogram, sql/63_students.sql).
do $$
declare
  foto oid;
begin
  for foto in select oid from pg_catalog.pg_largeobject_metadata
               where lomowner <> 'tarvelo_program'::regrole loop
    execute pg_catalog.format('alter large object %s owner to tarvelo_program', foto);
  end loop;
end
$$;
