-- The last demo file: the demo rows are in. sql/load puts them in only while this table is
-- missing, so that loading again leaves what the operators have changed since: a right
-- withdrawn stays withdrawn, a row edited or deleted stays so.
create table t_demo (f_tanggalmuat timestamp not null default localtimestamp(0));
insert into t_demo default values;
-- The demo rows were given their keys: each sequence goes past them, as every load moves it.
call peran.majukanurutan();
