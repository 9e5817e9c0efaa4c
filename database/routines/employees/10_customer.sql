-- An employee is a customer of the receivables module under the same identifier, so that a loan can be invoiced.
CREATE OR REPLACE FUNCTION PY_KeepCustomer() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    INSERT INTO ARCustomer (CustID, CustName) VALUES (NEW.EmpID, NEW.EmpName)
    ON CONFLICT (CustID) DO UPDATE SET CustName = excluded.CustName;
    RETURN NEW;
END $$;

CREATE OR REPLACE TRIGGER keep_customer BEFORE INSERT OR UPDATE OF EmpName ON PY_Employee
    FOR EACH ROW EXECUTE FUNCTION PY_KeepCustomer();
