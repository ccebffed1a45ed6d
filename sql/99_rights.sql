-- The program's rights (tarvelo_program, sql/01_roles.sql): the rows of every table and
-- view of public and their sequences, given again at every load so that tables added
-- since are covered. Whatever the program's login held directly before (an older
-- installation granted it everything on the schema) is the installation's to take back
-- (scripts/lib/pgcluster.sh, pg_program_role).
grant select, insert, update, delete on all tables in schema public to tarvelo_program;
grant usage, select, update on all sequences in schema public to tarvelo_program;

-- Every photo (a large object) belongs to tarvelo_program, also those an older installation's
-- logins or the administrator stored before the photos' triggers gave each new one to it
-- (fn_fotomilikprogram, sql/63_students.sql).
do $$
declare
  foto oid;
begin
  for foto in select oid from pg_catalog.pg_largeobject_metadata
               where lomowner <> 'tarvelo_program'::regrole loop
    execute format('alter large object %s owner to tarvelo_program', foto);
  end loop;
end
$$;
